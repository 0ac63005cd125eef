; SPDX-FileCopyrightText: 2026 Velirad developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Velirad: for the current user without
; administrator rights, or for all users by an administrator (the choice
; page, or /AllUsers), a Start-menu shortcut «Велирад», an uninstaller in the
; system's list of programs, Russian and English texts after the system's
; language, and a last page that can start the program. Silent with /S,
; another folder with /D= (last on the command line, as the system's
; installers take it); an upgrade goes where the last install went. A
; running Velirad is closed first, after asking unless silent. It carries
; the program built for 64-bit and for 32-bit Windows and installs the one
; the system runs natively; the installer itself is 32-bit, so that it runs
; on both.
;   makensis -DVERSION=1.1 -DPROGRAM64=Velirad.exe -DPROGRAM32=Velirad-32.exe -DLICENSE=LICENSE -DICON=velirad.ico
;            -DOUTFILE=setup.exe velirad.nsi
; The package check also builds it with -DSIMULATED_ACCOUNT_TYPE=User: Wine
; makes every user an administrator, and the check needs one who is not.
Unicode true
Target x86-unicode
SetCompressor /SOLID lzma

!define APP "Velirad"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define RUNNING_MUTEX "Local\Velirad.Running" ; the program holds it while it runs
!define MAIN_WINDOW_CLASS "TForm1"
; Exit codes besides NSIS's own (1 cancelled, 2 aborted).
!define ERROR_ELEVATION_REQUIRED 740
!define ERROR_STILL_RUNNING 32 ; a sharing violation: the program's file is in use

; Administrators are asked to elevate as the installer starts (Windows'
; "highest available"), so that they may choose either kind; other users
; run it without a prompt and install for themselves only.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
; An upgrade goes to the folder of the last install of the same kind.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION KeepCommandLineFolder
; For all users: "Program Files", not the 32-bit programs' folder, on 64-bit Windows.
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_MUI
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include WinMessages.nsh
!include x64.nsh

Name "$(PRODUCT) ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "Velirad ${VERSION}"
; A file that cannot be written stops the install: never old and new files mixed.
AllowSkipFiles off

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "Velirad"
VIAddVersionKey /LANG=0 "CompanyName" "Velirad developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"
VIAddVersionKey /LANG=0 "FileDescription" "Velirad ${VERSION} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Velirad.exe"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CloseRunningProgramOrStay
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one for systems in neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString PRODUCT ${LANG_ENGLISH} "Velirad"
LangString PRODUCT ${LANG_RUSSIAN} "Велирад"
LangString RUNNING ${LANG_ENGLISH} "Velirad is running. Close it and go on?"
LangString RUNNING ${LANG_RUSSIAN} "Велирад запущен. Закрыть его и продолжить?"
LangString STILL_RUNNING ${LANG_ENGLISH} "Velirad did not close. Close it, then try again."
LangString STILL_RUNNING ${LANG_RUSSIAN} "Велирад не закрылся. Закройте его и попробуйте ещё раз."
LangString NEEDS_ADMINISTRATOR ${LANG_ENGLISH} "Installing or removing Velirad for all users needs an administrator. Run it as administrator, or install it for yourself."
LangString NEEDS_ADMINISTRATOR ${LANG_RUSSIAN} "Установка и удаление Велирада для всех пользователей требуют прав администратора. Запустите программу от имени администратора или установите Велирад только для себя."

Var CommandLineFolder

; On 64-bit Windows the entry goes into the system's own view of the
; registry, where a 64-bit program's belongs.
!macro NATIVE_REGISTRY_VIEW
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
!macroend

; Pushes the kind of account the installer runs under: Admin, Power or User.
!macro ACCOUNT_TYPE
  !ifdef SIMULATED_ACCOUNT_TYPE
    Push "${SIMULATED_ACCOUNT_TYPE}"
  !else
    UserInfo::GetAccountType
  !endif
!macroend

!macro PROGRAM_RUNS UN
; The main window of a running Velirad in this session, or 0: a window of
; its class whose title begins with the program's name (other programs may
; have a class of that name).
Function ${UN}ProgramWindow
  StrCpy $2 0
  ${Do}
    FindWindow $2 "${MAIN_WINDOW_CLASS}" "" 0 $2
    ${If} $2 = 0
      Push 0
      Return
    ${EndIf}
    System::Call 'user32::GetWindowTextW(p r2, w .r3, i ${NSIS_MAX_STRLEN})'
    StrCpy $3 $3 7
  ${LoopUntil} $3 == "Велирад"
  Push $2
FunctionEnd

; Whether a Velirad runs in this session: its window, or the mutex it holds
; until its process has ended. Pushes 1 or 0.
Function ${UN}ProgramRuns
  Call ${UN}ProgramWindow
  Pop $0
  ${If} $0 <> 0
    Push 1
    Return
  ${EndIf}
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p.r0'
  ${If} $0 != 0
    System::Call 'kernel32::CloseHandle(p r0)'
    Push 1
    Return
  ${EndIf}
  Push 0
FunctionEnd

; Closes every running Velirad (it keeps nothing to save) and waits for it
; to end, up to ten seconds. Pushes 1 if none runs then, else 0.
Function ${UN}CloseRunningProgram
  StrCpy $1 0
  ${Do}
    Call ${UN}ProgramWindow
    Pop $0
    ${If} $0 <> 0
      SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=2000
    ${EndIf}
    Call ${UN}ProgramRuns
    Pop $0
    ${If} $0 == 0
      Push 1
      Return
    ${EndIf}
    Sleep 100
    IntOp $1 $1 + 1
  ${LoopUntil} $1 >= 100
  Push 0
FunctionEnd

; Before anything is written: a running Velirad is closed, after asking
; unless silent. One that stays makes a silent run exit with an error and
; an interactive one say so; either way nothing was changed. Pushes 1 to go
; on, 0 not to.
Function ${UN}CloseBeforeWriting
  Call ${UN}ProgramRuns
  Pop $0
  ${If} $0 == 0
    Push 1
    Return
  ${EndIf}
  MessageBox MB_OKCANCEL|MB_ICONQUESTION "$(RUNNING)" /SD IDOK IDOK close
  Push 0
  Return
  close:
  Call ${UN}CloseRunningProgram
  Pop $0
  ${If} $0 == 0
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(STILL_RUNNING)" /SD IDOK
    SetErrorLevel ${ERROR_STILL_RUNNING}
  ${EndIf}
  Push $0
FunctionEnd
!macroend
!insertmacro PROGRAM_RUNS ""
!insertmacro PROGRAM_RUNS "un."

; /D= sets the folder before .onInit; the install mode's default must not
; replace it, neither at start nor on the choice page.
Function KeepCommandLineFolder
  ${If} $CommandLineFolder != ""
    StrCpy $INSTDIR $CommandLineFolder
  ${EndIf}
FunctionEnd

Function .onInit
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro NATIVE_REGISTRY_VIEW
  ; /AllUsers from someone who is not an administrator (on Windows with
  ; UAC: an installer started without elevation) changes nothing.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AllUsers" $1
  ${IfNot} ${Errors}
    !insertmacro ACCOUNT_TYPE
    Pop $1
    ${If} $1 != "Admin"
    ${AndIf} $1 != "Power"
      MessageBox MB_OK|MB_ICONSTOP "$(NEEDS_ADMINISTRATOR)" /SD IDOK
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
  ${EndIf}
  !insertmacro MULTIUSER_INIT
  ; A silent run has no pages: the running program is closed here.
  ${If} ${Silent}
    Call CloseBeforeWriting
    Pop $0
    ${If} $0 == 0
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function CloseRunningProgramOrStay
  Call CloseBeforeWriting
  Pop $0
  ${If} $0 == 0
    Abort ; stays on the folder page
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro NATIVE_REGISTRY_VIEW
  !insertmacro MULTIUSER_UNINIT
  ; Without /AllUsers or /CurrentUser the uninstaller removes the kind of
  ; install it belongs to: the all-users entry names its folder.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AllUsers" $1
  ${GetOptions} $0 "/CurrentUser" $1
  ${If} ${Errors}
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 == $INSTDIR
      !insertmacro ACCOUNT_TYPE
      Pop $2
      ${If} $2 != "Admin"
      ${AndIf} $2 != "Power"
        MessageBox MB_OK|MB_ICONSTOP "$(NEEDS_ADMINISTRATOR)" /SD IDOK
        SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
        Quit
      ${EndIf}
      Call un.MultiUser.InstallMode.AllUsers
    ${Else}
      Call un.MultiUser.InstallMode.CurrentUser
    ${EndIf}
  ${EndIf}
  Call un.CloseBeforeWriting
  Pop $0
  ${If} $0 == 0
    Quit
  ${EndIf}
FunctionEnd

Section "Velirad"
  SetOutPath "$INSTDIR"
  ${If} ${RunningX64}
    File "/oname=Velirad.exe" "${PROGRAM64}"
  ${Else}
    File "/oname=Velirad.exe" "${PROGRAM32}"
  ${EndIf}
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Велирад.lnk" "$INSTDIR\Velirad.exe"
  ; One entry in the list of programs, written over by an upgrade.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Велирад"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Velirad.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Velirad developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\Velirad.exe"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Велирад.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; For the current user the installer may have made the folder of
  ; programs and the key of the list of programs too: each goes if nothing
  ; else is in it.
  ${If} $MultiUser.InstallMode == "CurrentUser"
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
  ${EndIf}
SectionEnd
