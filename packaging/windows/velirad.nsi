; SPDX-FileCopyrightText: 2026 Velirad developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Velirad: for the current user without
; administrator rights by default, for all users on request (/AllUsers, or
; the choice page), a Start-menu shortcut «Велирад», an uninstaller in the
; system's list of programs, Russian and English texts after the system's
; language. Silent with /S, another folder with /D=. It carries the program
; built for 64-bit and for 32-bit Windows and installs the one the system
; runs natively; the installer itself is 32-bit, so that it runs on both.
;   makensis -DVERSION=1.1 -DPROGRAM64=Velirad.exe -DPROGRAM32=Velirad-32.exe -DLICENSE=LICENSE -DICON=velirad.ico
;            -DOUTFILE=setup.exe velirad.nsi
Unicode true
Target x86-unicode
SetCompressor /SOLID lzma

!define APP "Velirad"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
; For all users: "Program Files", not the 32-bit programs' folder, on 64-bit Windows.
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_MUI
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include x64.nsh

Name "Велирад ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
BrandingText "Velirad ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "Велирад"
VIAddVersionKey /LANG=0 "CompanyName" "Velirad developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"
VIAddVersionKey /LANG=0 "FileDescription" "Велирад ${VERSION} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one for systems in neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

; On 64-bit Windows the entry goes into the system's own view of the
; registry, where a 64-bit program's belongs.
!macro NATIVE_REGISTRY_VIEW
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
!macroend

Function .onInit
  !insertmacro NATIVE_REGISTRY_VIEW
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro NATIVE_REGISTRY_VIEW
  !insertmacro MULTIUSER_UNINIT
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
  ; For the current user the installer may have made the folder of
  ; programs too: it goes if nothing else is in it.
  StrCmp $MultiUser.InstallMode "CurrentUser" 0 +2
    RMDir "$LOCALAPPDATA\Programs"
  Delete "$SMPROGRAMS\Велирад.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
