/*
 * Holds two constant tables that together settle which names a picture can be asked for by. The
 * first lists file names, whose part before the last dot is the picture's own name, so bin.p.jpg
 * gives bin.p and stays apart from bin.jpg, which gives bin. The second leads further names to
 * those own names in a single step: delete becomes trash, the name of trash.png. The tables are
 * compile-time views of string literals, and being inline they can be included in several source
 * files. A new picture has to be in the first table before an alias can point at it.
 */
#pragma once

#include <string_view>

namespace tindrel::ImageClass {

// clang-format off
/// What assets/pictures embeds. A picture's name is that of its file, less the extension.
inline constexpr std::string_view pictureFiles[]{
    "3dots.png", "3dotsorange.png", "add.png", "anyfiletype.png", "appointment.png", "archive.png",
    "backup.png", "backupbackup.png", "backuprestore.png", "barcode.png", "bin.jpg", "bin.p.jpg", "bus.jpg",
    "bus.p.jpg", "businessdetails.png", "businessincome.png", "calculator.png", "camera.png", "camrec.png",
    "cancel.png", "changeorder.png", "checked.png", "cli.jpg", "cli.p.jpg", "cli.w.png",
    "clieditcliinfo.png", "clieditinvinfo.png", "clieditjobinfo.png", "clieditlocinfo.png", "client.png",
    "clientadd.png", "compassicon.png", "contact.png", "dbcheck.png", "documents.png", "drive.png",
    "drivemap.png", "edit.png", "elementdimensionicon.png", "email.png", "emp.jpg", "emp.p.jpg",
    "employee.png", "employeeend.png", "employeemap.png", "employeenot.png", "employeestart.png",
    "emptysignature.jpg", "estimate.png", "excel.png", "exitapp.png", "exp.jpg", "exp.p.jpg", "expense.png",
    "findemployee.png", "flag-blue.png", "flag-green.png", "flag-red.png", "flag-yellow.png", "flag_cn.png",
    "flag_de.png", "flag_en.png", "flag_es.png", "flag_fr.png", "flag_it.png", "flag_jp.png", "flag_ko.png",
    "flag_la.png", "flag_pt.png", "flag_ru.png", "flag_sr.png", "flag_th.png", "flag_tr.png",
    "flashlighticon.png", "folder.png", "gal.p.jpg", "gallery.png", "geometryicon.png", "glance.png",
    "glossary.png", "gonext.png", "googlemap.png", "help.png", "iconlogo.png", "image.png",
    "imagedimensionicon.png", "info.png", "internet.png", "inventory.png", "inventorybrand.png",
    "inventorycategory.png", "inventoryin.png", "inventorylocation.png", "inventorymove.png",
    "inventoryout.png", "inventoryrent.png", "inventorystatus.png", "inventoryunit.png",
    "inventorywriteoff.png", "invoice.png", "karvoicon.png", "letter.png", "libelaicon.png", "library.png",
    "logo.png", "looping.png", "lunchno.png", "lunchyes.png", "mark-blue.png", "mark-green.png",
    "mark-red.png", "mark-yellow.png", "metaricon.png", "mic.png", "micrec.png", "mouldingicon.png",
    "mp3.png", "multiemployeesend.png", "multiemployeesnot.png", "multiemployeesstart.png", "oex.jpg",
    "oex.p.jpg", "officeexpense.png", "other.png", "overprice0.png", "overprice1.png", "patternsample.jpg",
    "payment.png", "paymentrate.png", "pdf.png", "phone.png", "phonecontact.png", "phonecontactreload.png",
    "picturealignicon.png", "refresh.png", "reportd.png", "reportfull.png", "reportm.png", "reportt.png",
    "reportw.png", "reporty.png", "settings.png", "settingsdisplay.png", "settingsextraprofile.png",
    "settingsformat.png", "settingsholidays.png", "settingshome1.png", "settingshome2.png",
    "settingshome3.png", "settingskarvo1.png", "settingskarvo2.png", "settingslistview.png",
    "settingslock.png", "settingsnotif.png", "settingsovertime.png", "settingssystem.png", "signature.png",
    "sms.png", "stopwatchicon.png", "sub.jpg", "sub.p.jpg", "subcnewwork.png", "subcontractor.png",
    "task.png", "timecard.png", "timericon.png", "tooltracker.png", "trash.png", "txt.png", "unchecked.png",
    "uniticon.png", "ven.jpg", "ven.p.jpg", "vendors.png", "visakicon.png", "wheelchair.png", "zoom.png",
    "zoomimage.png",
};
// clang-format on

struct Alias {
    // Has to differ from the own name of each listed picture and from the other aliases, or one of
    // the two meanings would be hidden; the present entries all do. Matching is by the exact name,
    // so clockW with its capital is a name apart from clock, and the two show different pictures.
    std::string_view name;
    // A picture's own name without the extension: client and not client.png. The targets here all
    // occur in pictureFiles and none is itself an alias, so one lookup is enough; a target that
    // named another alias would need a second. Several aliases may share a target, as clock and
    // employeestart2 both lead to employeestart.
    std::string_view picture;
};

/// The further names that some pictures answer to.
inline constexpr Alias aliases[]{
    {"list1", "client"},
    {"list2", "subcontractor"},
    {"list3", "employee"},
    {"list4", "expense"},
    {"list5", "officeexpense"},
    {"weather", "businessincome"},
    {"multiin", "multiemployeesstart"},
    {"multiout", "multiemployeesend"},
    {"multioff", "multiemployeesnot"},
    {"clock", "employeestart"},
    {"employeestart2", "employeestart"},
    {"clock2", "employeeend"},
    {"employeeend2", "employeeend"},
    {"notwork", "employeenot"},
    {"emap", "employeemap"},
    {"clockW", "subcnewwork"},
    {"appstatus", "info"},
    {"pay", "payment"},
    {"delete", "trash"},
    {"fromlibrary", "library"},
    {"fromcamera", "camera"},
    {"fullreport", "reportfull"},
    {"d", "reportd"},
    {"w", "reportw"},
    {"m", "reportm"},
    {"y", "reporty"},
    {"t", "reportt"},
    {"goprev", "pdf"},
    {"word", "gonext"},
};

} // namespace tindrel::ImageClass
