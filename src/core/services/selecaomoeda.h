#pragma once
// The currency dialog of the listings, as the payables subsystem installs it
// (firms with several currencies): the user picks the currency the values
// of one print are converted to. Callers use requireService<SelecaoMoeda>().
#include <QDate>
#include <QString>
#include <optional>

class QWidget;

namespace lavrix::core {

// A currency and the date its exchange rate is read at.
struct MoedaEData {
    QString moeda;
    QDate data;
};

class SelecaoMoeda {
public:
    virtual ~SelecaoMoeda() = default;
    // Shows the dialog for the print named by `origem` ("RelWord" for the
    // editable listing, empty for the others) and answers the chosen
    // symbol; nothing when the user gave up.
    virtual std::optional<QString> escolheMoeda(QWidget* pai, const QString& origem) = 0;
    // The same for the prints that also take the exchange date ("debite",
    // "debite_rel"); a chooser without a date field answers today.
    virtual std::optional<MoedaEData> escolheMoedaEData(QWidget* pai, const QString& origem)
    {
        const std::optional<QString> m = escolheMoeda(pai, origem);
        if (!m) return std::nullopt;
        return MoedaEData{*m, QDate::currentDate()};
    }
};

} // namespace lavrix::core
