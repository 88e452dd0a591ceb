if (obj.style.display != 'none') {
    var shown = obj.getBoundingClientRect();
    if (x >= shown.left && x <= shown.right && y >= shown.top && y <= shown.bottom) return;
}
<!--break-->
var d = document.scrollingElement || document.documentElement;
var origin = tavelin_origin();
var sx = window.pageXOffset - origin.left;
var sy = window.pageYOffset - origin.top;
if (box.top + box.height + 5 + obj.offsetHeight <= d.clientHeight) obj.style.top = (box.top + box.height + 5 + sy) + 'px';
else obj.style.top = (box.top - 5 - obj.offsetHeight + sy) + 'px';
if (box.left - 10 + obj.offsetWidth <= d.clientWidth) obj.style.left = (box.left - 10 + sx) + 'px';
else obj.style.left = (d.clientWidth - obj.offsetWidth + sx) + 'px';
