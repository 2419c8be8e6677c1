#pragma once
// The currency dialog of the listings, as the billing subsystem installs it
// (firms with several currencies): the user picks the currency the values
// of one print are converted to. Callers use requireService<SelecaoMoeda>().
#include <QString>
#include <optional>

class QWidget;

namespace lavrix::core {

class SelecaoMoeda {
public:
    virtual ~SelecaoMoeda() = default;
    // Shows the dialog for the print named by `origem` ("RelWord" for the
    // editable listing, empty for the others) and answers the chosen
    // symbol; nothing when the user gave up.
    virtual std::optional<QString> escolheMoeda(QWidget* pai, const QString& origem) = 0;
};

} // namespace lavrix::core
