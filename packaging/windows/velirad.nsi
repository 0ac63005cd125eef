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
; What is installed: each kind (for the current user, for all users) at
; most once, in one folder, with one entry and one shortcut. An install of
; a kind into another folder than its last moves it: the old folder's files
; go once the new ones are in place. Each Uninstall.exe removes the kind
; whose folder it is in, never the other, and the folders the install made.
;   makensis -DVERSION=1.1 -DPROGRAM64=Velirad.exe -DPROGRAM32=Velirad-32.exe -DUNINSTALL64=Uninstall.exe
;            -DUNINSTALL32=Uninstall-32.exe -DLICENSE=LICENSE -DICON=velirad.ico -DOUTFILE=setup.exe velirad.nsi
; Uninstall.exe (win/uninstaller/) runs the uninstaller this script makes,
; Uninstall-Velirad.dat, and waits for it.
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
; How long a running Velirad is given to close, in tenths of a second.
!define CLOSE_WAIT_TENTHS 100
; The entry's value naming the outermost folder the install made for its
; folder (empty if the folder was there): the uninstall removes the folders
; up to it that are then empty.
!define MADE_FOLDERS_VALUE "MadeFolders"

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
!define MULTIUSER_INSTALLMODE_UNFUNCTION un.KeepUninstallFolder
; For all users: "Program Files", not the 32-bit programs' folder, on 64-bit Windows.
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_MUI
!include MultiUser.nsh
!include MUI2.nsh
!include nsDialogs.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh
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
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE AskToCloseRunningProgram
!insertmacro MUI_PAGE_DIRECTORY
Page custom ClosingPage
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.AskToCloseRunningProgram
!insertmacro MUI_UNPAGE_CONFIRM
UninstPage custom un.ClosingPage
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one for systems in neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString PRODUCT ${LANG_ENGLISH} "Velirad"
LangString PRODUCT ${LANG_RUSSIAN} "Велирад"
LangString RUNNING ${LANG_ENGLISH} "Velirad is running. Close it and go on?"
LangString RUNNING ${LANG_RUSSIAN} "Велирад запущен. Закрыть его и продолжить?"
LangString CLOSING ${LANG_ENGLISH} "Closing Velirad"
LangString CLOSING ${LANG_RUSSIAN} "Закрытие Велирада"
LangString CLOSING_TEXT ${LANG_ENGLISH} "Waiting up to ten seconds for Velirad to close."
LangString CLOSING_TEXT ${LANG_RUSSIAN} "Ожидание закрытия Велирада, не больше десяти секунд."
LangString NOT_CLOSING ${LANG_ENGLISH} "Velirad did not close within ten seconds. End it? (No cancels.)"
LangString NOT_CLOSING ${LANG_RUSSIAN} "Велирад не закрылся за десять секунд. Завершить его? («Нет» отменяет.)"
LangString STILL_RUNNING ${LANG_ENGLISH} "Velirad did not close. Close it, then try again."
LangString STILL_RUNNING ${LANG_RUSSIAN} "Велирад не закрылся. Закройте его и попробуйте ещё раз."
LangString FILE_IN_USE ${LANG_ENGLISH} "Velirad.exe is in use and cannot be removed. Nothing was removed; close it, then try again."
LangString FILE_IN_USE ${LANG_RUSSIAN} "Файл Velirad.exe занят и не может быть удалён. Ничего не удалено; закройте его и попробуйте ещё раз."
LangString NEEDS_ADMINISTRATOR ${LANG_ENGLISH} "Installing or removing Velirad for all users needs an administrator. Run it as administrator, or install it for yourself."
LangString NEEDS_ADMINISTRATOR ${LANG_RUSSIAN} "Установка и удаление Велирада для всех пользователей требуют прав администратора. Запустите программу от имени администратора или установите Велирад только для себя."

Var CommandLineFolder
Var UninstallFolder
; 1 when the uninstaller's folder is the one its kind's entry names.
Var OwnsEntry
Var ClosingTenths
Var ClosingLabel
; The outermost folder this install made for its folder, or "".
Var MadeFolder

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
; The main window of a running Velirad in this session after window $2 (0:
; from the first), or 0: a window of its class whose title begins with the
; program's name (other programs may have a class of that name).
Function ${UN}ProgramWindow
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
  StrCpy $2 0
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

; Asks every running Velirad to close (it keeps nothing to save), without
; waiting for an answer: a program that hangs keeps no one waiting.
Function ${UN}AskProgramsToClose
  StrCpy $2 0
  ${Do}
    Call ${UN}ProgramWindow
    Pop $2
    ${If} $2 <> 0
      System::Call 'user32::PostMessageW(p r2, i ${WM_CLOSE}, p 0, p 0)'
    ${EndIf}
  ${LoopUntil} $2 = 0
FunctionEnd

; Ends every running Velirad that has a window, as the task manager does.
Function ${UN}EndPrograms
  StrCpy $2 0
  ${Do}
    Call ${UN}ProgramWindow
    Pop $2
    ${If} $2 <> 0
      System::Call 'user32::GetWindowThreadProcessId(p r2, *i .r4)'
      System::Call 'kernel32::OpenProcess(i 0x00100001, i 0, i r4) p.r5' ; PROCESS_TERMINATE | SYNCHRONIZE
      ${If} $5 != 0
        System::Call 'kernel32::TerminateProcess(p r5, i 1)'
        System::Call 'kernel32::WaitForSingleObject(p r5, i 2000)'
        System::Call 'kernel32::CloseHandle(p r5)'
      ${EndIf}
    ${EndIf}
  ${LoopUntil} $2 = 0
FunctionEnd

; Silently, before anything is written: a running Velirad is asked to close
; and given ten seconds; one that stays ends the run with exit code 32,
; nothing changed.
Function ${UN}CloseSilentlyOrQuit
  Call ${UN}ProgramRuns
  Pop $0
  ${If} $0 == 0
    Return
  ${EndIf}
  Call ${UN}AskProgramsToClose
  StrCpy $ClosingTenths 0
  ${Do}
    Sleep 100
    IntOp $ClosingTenths $ClosingTenths + 1
    Call ${UN}ProgramRuns
    Pop $0
    ${If} $0 == 0
      Return
    ${EndIf}
  ${LoopUntil} $ClosingTenths >= ${CLOSE_WAIT_TENTHS}
  SetErrorLevel ${ERROR_STILL_RUNNING}
  Quit
FunctionEnd

; Leaving the page before the work: a running Velirad is closed after
; asking; the closing page then waits for it.
Function ${UN}AskToCloseRunningProgram
  Call ${UN}ProgramRuns
  Pop $0
  ${If} $0 == 0
    Return
  ${EndIf}
  MessageBox MB_OKCANCEL|MB_ICONQUESTION "$(RUNNING)" IDOK close
  Abort ; stays on the page
  close:
  Call ${UN}AskProgramsToClose
FunctionEnd

; Shown only while a Velirad that was asked to close still runs: it waits,
; «Cancel» working meanwhile, and goes on by itself once the program has
; ended. After ten seconds it offers to end the program, or to cancel.
Function ${UN}ClosingPage
  Call ${UN}ProgramRuns
  Pop $0
  ${If} $0 == 0
    Abort ; nothing to wait for: the page is skipped
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(CLOSING)" "$(CLOSING_TEXT)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "$(CLOSING_TEXT)"
  Pop $ClosingLabel
  GetDlgItem $0 $HWNDPARENT 1
  EnableWindow $0 0
  StrCpy $ClosingTenths 0
  ${NSD_CreateTimer} ${UN}ClosingTick 100
  nsDialogs::Show
FunctionEnd

Function ${UN}ClosingTick
  ; A tick that comes while the offer below is shown does nothing.
  ${If} $ClosingTenths < 0
    Return
  ${EndIf}
  IntOp $ClosingTenths $ClosingTenths + 1
  Call ${UN}ProgramRuns
  Pop $0
  ${If} $0 == 1
  ${AndIf} $ClosingTenths >= ${CLOSE_WAIT_TENTHS}
    ${NSD_KillTimer} ${UN}ClosingTick
    StrCpy $ClosingTenths -1
    MessageBox MB_YESNO|MB_ICONEXCLAMATION "$(NOT_CLOSING)" IDYES end
    SetErrorLevel ${ERROR_STILL_RUNNING}
    Quit
    end:
    Call ${UN}EndPrograms
    Call ${UN}ProgramRuns
    Pop $0
    ${If} $0 == 1
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(STILL_RUNNING)"
      SetErrorLevel ${ERROR_STILL_RUNNING}
      Quit
    ${EndIf}
  ${EndIf}
  ${If} $0 == 0
    ${NSD_KillTimer} ${UN}ClosingTick
    GetDlgItem $0 $HWNDPARENT 1
    EnableWindow $0 1
    SendMessage $HWNDPARENT 0x408 1 0 ; the next page
  ${EndIf}
FunctionEnd

; Removes folder $0 and each folder above it up to folder $1 ("" for none)
; that is then empty.
Function ${UN}RemoveMadeFolders
  RMDir $0
  ${If} $1 == ""
    Return
  ${EndIf}
  StrCpy $2 $0
  ${DoUntil} $2 == $1
    ${GetParent} $2 $2
    ${If} $2 == ""
      Return
    ${EndIf}
    RMDir $2
  ${Loop}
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

; The uninstaller works on the folder it is given (_?=) or runs in, not on
; the one its kind's entry names.
Function un.KeepUninstallFolder
  StrCpy $INSTDIR $UninstallFolder
FunctionEnd

; The outermost folder of $INSTDIR that is not there yet, into $R9 ("" if
; $INSTDIR is).
Function FirstFolderToMake
  StrCpy $R9 ""
  StrCpy $R8 $INSTDIR
  ${DoUntil} ${FileExists} "$R8\*.*"
    StrCpy $R9 $R8
    ${GetParent} $R8 $R8
    ${If} $R8 == ""
      ${Break}
    ${EndIf}
  ${Loop}
FunctionEnd

; Before any file is written: the folders this install makes.
Section "-Folders"
  Call FirstFolderToMake
  StrCpy $MadeFolder $R9
SectionEnd

Section "-Velirad 64-bit" SectionProgram64
  SetOutPath "$INSTDIR"
  File "/oname=Velirad.exe" "${PROGRAM64}"
  File "/oname=Uninstall.exe" "${UNINSTALL64}"
SectionEnd

Section "-Velirad 32-bit" SectionProgram32
  SetOutPath "$INSTDIR"
  File "/oname=Velirad.exe" "${PROGRAM32}"
  File "/oname=Uninstall.exe" "${UNINSTALL32}"
SectionEnd

Function .onInit
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro NATIVE_REGISTRY_VIEW
  ; Only the program for this processor is installed, and the folder page
  ; counts only its size.
  ${If} ${RunningX64}
    !insertmacro UnselectSection ${SectionProgram32}
  ${Else}
    !insertmacro UnselectSection ${SectionProgram64}
  ${EndIf}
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
    Call CloseSilentlyOrQuit
  ${EndIf}
FunctionEnd

Section "-Uninstaller, shortcut and entry"
  ; The kind's last install, moved from if this one goes elsewhere.
  ReadRegStr $R6 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $R7 SHCTX "${UNINSTALL_KEY}" "${MADE_FOLDERS_VALUE}"
  StrCpy $R9 $MadeFolder
  ${If} $R6 == $INSTDIR
    StrCpy $R9 $R7 ; an upgrade in place keeps what the first install made
  ${EndIf}
  WriteUninstaller "$INSTDIR\Uninstall-Velirad.dat"
  CreateShortCut "$SMPROGRAMS\Велирад.lnk" "$INSTDIR\Velirad.exe"
  ; One entry in the list of programs, written over by an upgrade.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Велирад"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Velirad.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Velirad developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "${MADE_FOLDERS_VALUE}" "$R9"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
  ; The kind moved: the old folder's files go, and the folders made for it.
  ${If} $R6 != ""
  ${AndIf} $R6 != $INSTDIR
    Delete "$R6\Velirad.exe"
    Delete "$R6\Uninstall.exe"
    Delete "$R6\Uninstall-Velirad.dat"
    StrCpy $0 $R6
    StrCpy $1 $R7
    Call RemoveMadeFolders
  ${EndIf}
SectionEnd

Function un.onInit
  !insertmacro NATIVE_REGISTRY_VIEW
  StrCpy $UninstallFolder $INSTDIR
  !insertmacro MULTIUSER_UNINIT
  ; The kind is the one whose entry names this folder; a folder neither
  ; names (one a move left behind, say) has only its own files removed.
  StrCpy $OwnsEntry 0
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 == $UninstallFolder
    !insertmacro ACCOUNT_TYPE
    Pop $3
    ${If} $3 != "Admin"
    ${AndIf} $3 != "Power"
      MessageBox MB_OK|MB_ICONSTOP "$(NEEDS_ADMINISTRATOR)" /SD IDOK
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
    Call un.MultiUser.InstallMode.AllUsers
    StrCpy $OwnsEntry 1
  ${Else}
    Call un.MultiUser.InstallMode.CurrentUser
    ${If} $2 == $UninstallFolder
      StrCpy $OwnsEntry 1
    ${EndIf}
  ${EndIf}
  StrCpy $INSTDIR $UninstallFolder
  ${If} ${Silent}
    Call un.CloseSilentlyOrQuit
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; The program first: a file in use stops the uninstall before anything
  ; is gone.
  Delete "$INSTDIR\Velirad.exe"
  ${If} ${FileExists} "$INSTDIR\Velirad.exe"
    MessageBox MB_OK|MB_ICONSTOP "$(FILE_IN_USE)" /SD IDOK
    SetErrorLevel ${ERROR_STILL_RUNNING}
    Abort
  ${EndIf}
  Delete "$INSTDIR\Uninstall-Velirad.dat"
  ; Uninstall.exe waits for this uninstall, so its file is in use: it is
  ; moved out of the folder, as a running program's file may be, to go at
  ; the next restart.
  Delete "$INSTDIR\Uninstall.exe"
  ${If} ${FileExists} "$INSTDIR\Uninstall.exe"
    GetTempFileName $0
    Delete $0
    Rename "$INSTDIR\Uninstall.exe" $0
    Delete /REBOOTOK $0
  ${EndIf}
  StrCpy $1 ""
  ${If} $OwnsEntry == 1
    ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "${MADE_FOLDERS_VALUE}"
    Delete "$SMPROGRAMS\Велирад.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${If} $MultiUser.InstallMode == "CurrentUser"
      DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    ${EndIf}
  ${EndIf}
  StrCpy $0 $INSTDIR
  Call un.RemoveMadeFolders
SectionEnd
