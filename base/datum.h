#pragma once

class QDate;
class QString;

/// A date as the program writes it everywhere (status bar, print job): German, "02.12.2026",
/// whatever the system's locale.
QString datumText(const QDate &datum);
