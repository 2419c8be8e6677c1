#pragma once
// A tab of the contract screen that another unit of the subsystem adds
// (documents, billing, fixed fees, workflow, receivables, related
// contracts): the screen creates it at start, closes its lists when the
// current contract changes and opens them when the tab is chosen (once per
// contract, in browse state only, never while the component-permission
// editing mode is on).
#include <QString>
#include <QWidget>
#include <functional>

namespace lavrix::contracts {

class TForm_Contratos;

class AbaContrato : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual QString titulo() const = 0;
    // Opens the tab's lists for the contract.
    virtual void abre(const QString& numero) = 0;
    // Closes them (the contract changed or is being inserted).
    virtual void fecha() = 0;
    // Whether the tab is hidden while a contract is being inserted.
    virtual bool ocultaAoInserir() const { return true; }
    // The documents tab, which never shows where the installation does not
    // use the document store.
    virtual bool ehDocumentos() const { return false; }
};

using FabricaAbaContrato = std::function<AbaContrato*(TForm_Contratos& tela)>;
// Registers a tab by name, in the order the screen shows them.
void registraAbaContrato(const QString& nome, FabricaAbaContrato fabrica);
void removeAbaContrato(const QString& nome);

} // namespace lavrix::contracts
