// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page works offline once opened: its files are kept as they came, the
// kept copy answers at once, and a newer one from the server replaces it
// for the next visit.
'use strict';
var cacheName = 'velirad';
var files = ['./', 'index.html', 'velirad.css', 'velirad.js', 'manifest.webmanifest', 'velirad.svg'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) { return cache.addAll(files); })
    .then(function () { return self.skipWaiting(); }));
});
self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(event.request).then(function (kept) {
      var fresh = fetch(event.request).then(function (response) {
        if (response.ok) cache.put(event.request, response.clone());
        return response;
      });
      if (!kept) return fresh;
      fresh.catch(function () {});
      return kept;
    });
  }));
});
