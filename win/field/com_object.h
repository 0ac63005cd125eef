// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace com_object {

// The reference count of a COM object implementing Interfaces: made with
// one reference, for its maker, and destroyed by its last Release. Clients
// may call from other threads, so the count is kept with interlocked calls.
// Each object answers QueryInterface itself.
// The interfaces' destructors are not virtual; this one is, and objects are
// destroyed only here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

template <typename... Interfaces>
class ReferenceCounted : public Interfaces... {
public:
    ReferenceCounted(const ReferenceCounted&) = delete;
    ReferenceCounted& operator=(const ReferenceCounted&) = delete;

    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

protected:
    ReferenceCounted() = default;
    virtual ~ReferenceCounted() = default;

private:
    LONG references_ = 1;
};

#pragma GCC diagnostic pop

} // namespace com_object
