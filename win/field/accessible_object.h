// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/field/com_object.h"
#include "win/platform/system_library.h"

#include <oleacc.h>

namespace com_object {

// The functions of the accessibility library and of oleaut32.dll that the
// program's MSAA objects need, found once, when a reader first asks. The
// objects are handed to readers through COM, which the program's window
// thread joined as it started.
struct AccessibilityLibraries {
    using ResultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    using StandardObject = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using AllocateString = BSTR(WINAPI*)(const OLECHAR*);

    ResultFromObject resultFromObject = nullptr;
    StandardObject standardObject = nullptr;
    AllocateString allocateString = nullptr;

    AccessibilityLibraries()
    {
        HMODULE oleacc = system_library::load(L"oleacc.dll");
        HMODULE oleaut = system_library::load(L"oleaut32.dll");
        resultFromObject = system_library::function<ResultFromObject>(oleacc, "LresultFromObject");
        standardObject = system_library::function<StandardObject>(oleacc, "CreateStdAccessibleObject");
        allocateString = system_library::function<AllocateString>(oleaut, "SysAllocString");
    }
    bool loaded() const { return resultFromObject && standardObject && allocateString; }
};

inline const AccessibilityLibraries& accessibilityLibraries()
{
    static const AccessibilityLibraries loaded;
    return loaded;
}

// What every MSAA object of the program answers alike: it is an IAccessible
// (and so an IDispatch and an IUnknown) and nothing else; readers call
// IAccessible directly, as there is no type library to dispatch by; and
// nothing a reader writes renames an object or sets its value (typing does).
class AccessibleObject : public ReferenceCounted<IAccessible> {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object) return E_POINTER;
        if (id != __uuidof(IUnknown) && id != __uuidof(IDispatch) && id != __uuidof(IAccessible)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

protected:
    AccessibleObject() = default;
};

} // namespace com_object
