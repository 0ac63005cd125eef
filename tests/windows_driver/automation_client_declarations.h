// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a UI Automation client (a screen reader) calls, as far as the fields'
// check needs it. Debian 12's MinGW-w64 declares none of these interfaces
// (Debian 13's declares them all, at global scope): they are declared here,
// the methods in their vtable order, each method the check does not call
// kept as a placeholder of its slot. The identifiers are written here again,
// not taken from the provider's declarations, so that a wrong one there
// shows as a field the platform's client does not understand.

#include <windows.h>

#include <oleauto.h>

namespace uia_client {

inline constexpr CLSID automationClass = {0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
inline constexpr IID automationId = {0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
inline constexpr IID valuePatternId = {0xa94cd8b1, 0x0844, 0x4cd6, {0x9d, 0x2d, 0x64, 0x05, 0x37, 0xab, 0x39, 0xe9}};
inline constexpr IID textPatternId = {0x32eba289, 0x3583, 0x42c9, {0x9c, 0x59, 0x3b, 0x6d, 0x9a, 0x1e, 0x9b, 0x6a}};
inline constexpr IID eventHandlerId = {0x146c3c17, 0xf12e, 0x4e22, {0x8c, 0x27, 0xf8, 0x94, 0xb9, 0xb7, 0x9c, 0x69}};
inline constexpr IID focusHandlerId = {0xc270f6b5, 0x5c69, 0x4290, {0x97, 0x45, 0x7a, 0x7f, 0x97, 0x16, 0x94, 0x68}};
inline constexpr IID propertyHandlerId = {0x40cd37d4, 0xc756, 0x4b0c, {0x8c, 0x27, 0xbd, 0xdf, 0xee, 0xb1, 0x3b, 0x50}};

inline constexpr int valuePattern = 10002;
inline constexpr int textPattern = 10014;
inline constexpr int editControlType = 50004;
inline constexpr int valueProperty = 30045;
inline constexpr int focusChangedEvent = 20005;
inline constexpr int textSelectionChangedEvent = 20014;
inline constexpr int textChangedEvent = 20015;
inline constexpr int treeScopeElement = 1;
// TextUnit and TextPatternRangeEndpoint, passed as the enumerations' int.
inline constexpr int characterUnit = 0;
inline constexpr int wordUnit = 2;
inline constexpr int lineUnit = 3;
inline constexpr int startEndpoint = 0;
inline constexpr int endEndpoint = 1;

// Destroyed by their last Release, never through the interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

#define UIA_CLIENT_UNUSED(slot) virtual HRESULT STDMETHODCALLTYPE unused##slot() = 0

struct Element;

struct TextRange : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Clone(TextRange** clone) = 0;
    UIA_CLIENT_UNUSED(1); // Compare
    virtual HRESULT STDMETHODCALLTYPE CompareEndpoints(int endpoint, TextRange* range, int targetEndpoint, int* order) = 0;
    virtual HRESULT STDMETHODCALLTYPE ExpandToEnclosingUnit(int unit) = 0;
    UIA_CLIENT_UNUSED(2); // FindAttribute
    UIA_CLIENT_UNUSED(3); // FindText
    UIA_CLIENT_UNUSED(4); // GetAttributeValue
    virtual HRESULT STDMETHODCALLTYPE GetBoundingRectangles(SAFEARRAY** rectangles) = 0;
    UIA_CLIENT_UNUSED(5); // GetEnclosingElement
    virtual HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE Move(int unit, int count, int* moved) = 0;
    virtual HRESULT STDMETHODCALLTYPE MoveEndpointByUnit(int endpoint, int unit, int count, int* moved) = 0;
    UIA_CLIENT_UNUSED(6); // MoveEndpointByRange
    virtual HRESULT STDMETHODCALLTYPE Select() = 0;
};

struct TextRangeArray : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Length(int* length) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(int index, TextRange** range) = 0;
};

struct ValuePattern : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentValue(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsReadOnly(BOOL* readOnly) = 0;
};

struct TextPattern : IUnknown {
    UIA_CLIENT_UNUSED(1); // RangeFromPoint
    UIA_CLIENT_UNUSED(2); // RangeFromChild
    virtual HRESULT STDMETHODCALLTYPE GetSelection(TextRangeArray** ranges) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVisibleRanges(TextRangeArray** ranges) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DocumentRange(TextRange** range) = 0;
};

struct Element : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    UIA_CLIENT_UNUSED(1); // GetRuntimeId
    UIA_CLIENT_UNUSED(2); // FindFirst
    UIA_CLIENT_UNUSED(3); // FindAll
    UIA_CLIENT_UNUSED(4); // FindFirstBuildCache
    UIA_CLIENT_UNUSED(5); // FindAllBuildCache
    UIA_CLIENT_UNUSED(6); // BuildUpdatedCache
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(int property, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx(int property, BOOL ignoreDefault, VARIANT* value) = 0;
    UIA_CLIENT_UNUSED(8);  // GetCachedPropertyValue
    UIA_CLIENT_UNUSED(9);  // GetCachedPropertyValueEx
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPatternAs(int pattern, REFIID interfaceId, void** object) = 0;
    UIA_CLIENT_UNUSED(11); // GetCachedPatternAs
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPattern(int pattern, IUnknown** object) = 0;
    UIA_CLIENT_UNUSED(12); // GetCachedPattern
    UIA_CLIENT_UNUSED(13); // GetCachedParent
    UIA_CLIENT_UNUSED(14); // GetCachedChildren
    UIA_CLIENT_UNUSED(15); // get_CurrentProcessId
    virtual HRESULT STDMETHODCALLTYPE get_CurrentControlType(int* controlType) = 0;
    UIA_CLIENT_UNUSED(16); // get_CurrentLocalizedControlType
    virtual HRESULT STDMETHODCALLTYPE get_CurrentName(BSTR* name) = 0;
    UIA_CLIENT_UNUSED(17); // get_CurrentAcceleratorKey
    UIA_CLIENT_UNUSED(18); // get_CurrentAccessKey
    virtual HRESULT STDMETHODCALLTYPE get_CurrentHasKeyboardFocus(BOOL* focused) = 0;
    UIA_CLIENT_UNUSED(19); // get_CurrentIsKeyboardFocusable
    UIA_CLIENT_UNUSED(20); // get_CurrentIsEnabled
    UIA_CLIENT_UNUSED(21); // get_CurrentAutomationId
    UIA_CLIENT_UNUSED(22); // get_CurrentClassName
    UIA_CLIENT_UNUSED(23); // get_CurrentHelpText
    UIA_CLIENT_UNUSED(24); // get_CurrentCulture
    UIA_CLIENT_UNUSED(25); // get_CurrentIsControlElement
    UIA_CLIENT_UNUSED(26); // get_CurrentIsContentElement
    UIA_CLIENT_UNUSED(27); // get_CurrentIsPassword
    virtual HRESULT STDMETHODCALLTYPE get_CurrentNativeWindowHandle(HWND* window) = 0;
};

struct EventHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE HandleAutomationEvent(Element* sender, int event) = 0;
};

struct FocusChangedEventHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(Element* sender) = 0;
};

struct PropertyChangedEventHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE HandlePropertyChangedEvent(Element* sender, int property, VARIANT value) = 0;
};

struct Automation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements(Element* first, Element* second, BOOL* same) = 0;
    UIA_CLIENT_UNUSED(1); // CompareRuntimeIds
    UIA_CLIENT_UNUSED(2); // GetRootElement
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window, Element** element) = 0;
    UIA_CLIENT_UNUSED(3); // ElementFromPoint
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(Element** element) = 0;
    UIA_CLIENT_UNUSED(4);  // GetRootElementBuildCache
    UIA_CLIENT_UNUSED(5);  // ElementFromHandleBuildCache
    UIA_CLIENT_UNUSED(6);  // ElementFromPointBuildCache
    UIA_CLIENT_UNUSED(7);  // GetFocusedElementBuildCache
    UIA_CLIENT_UNUSED(8);  // CreateTreeWalker
    UIA_CLIENT_UNUSED(9);  // get_ControlViewWalker
    UIA_CLIENT_UNUSED(10); // get_ContentViewWalker
    UIA_CLIENT_UNUSED(11); // get_RawViewWalker
    UIA_CLIENT_UNUSED(12); // get_RawViewCondition
    UIA_CLIENT_UNUSED(13); // get_ControlViewCondition
    UIA_CLIENT_UNUSED(14); // get_ContentViewCondition
    UIA_CLIENT_UNUSED(15); // CreateCacheRequest
    UIA_CLIENT_UNUSED(16); // CreateTrueCondition
    UIA_CLIENT_UNUSED(17); // CreateFalseCondition
    UIA_CLIENT_UNUSED(18); // CreatePropertyCondition
    UIA_CLIENT_UNUSED(19); // CreatePropertyConditionEx
    UIA_CLIENT_UNUSED(20); // CreateAndCondition
    UIA_CLIENT_UNUSED(21); // CreateAndConditionFromArray
    UIA_CLIENT_UNUSED(22); // CreateAndConditionFromNativeArray
    UIA_CLIENT_UNUSED(23); // CreateOrCondition
    UIA_CLIENT_UNUSED(24); // CreateOrConditionFromArray
    UIA_CLIENT_UNUSED(25); // CreateOrConditionFromNativeArray
    UIA_CLIENT_UNUSED(26); // CreateNotCondition
    // The cache requests are IUIAutomationCacheRequest; the check passes none.
    virtual HRESULT STDMETHODCALLTYPE AddAutomationEventHandler(int event, Element* element, int scope,
                                                                IUnknown* cacheRequest, EventHandler* handler) = 0;
    UIA_CLIENT_UNUSED(27); // RemoveAutomationEventHandler
    virtual HRESULT STDMETHODCALLTYPE AddPropertyChangedEventHandlerNativeArray(
        Element* element, int scope, IUnknown* cacheRequest, PropertyChangedEventHandler* handler, int* properties,
        int propertyCount) = 0;
    UIA_CLIENT_UNUSED(28); // AddPropertyChangedEventHandler
    UIA_CLIENT_UNUSED(29); // RemovePropertyChangedEventHandler
    UIA_CLIENT_UNUSED(30); // AddStructureChangedEventHandler
    UIA_CLIENT_UNUSED(31); // RemoveStructureChangedEventHandler
    virtual HRESULT STDMETHODCALLTYPE AddFocusChangedEventHandler(IUnknown* cacheRequest,
                                                                  FocusChangedEventHandler* handler) = 0;
    UIA_CLIENT_UNUSED(32); // RemoveFocusChangedEventHandler
    virtual HRESULT STDMETHODCALLTYPE RemoveAllEventHandlers() = 0;
};

#undef UIA_CLIENT_UNUSED
#pragma GCC diagnostic pop

} // namespace uia_client
