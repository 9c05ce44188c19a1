// After one visit the page plays without its server: a service worker
// keeps the page's files (service_worker.js, written by the build).
(function () {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('service_worker.js').catch(function (error) {
      console.warn('the page will not work offline:', error);
    });
  });
})();
