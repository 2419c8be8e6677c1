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
struct Contrato;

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
    // A part of the "Dados" tab rather than a tab of its own: it opens
    // whenever "Dados" shows.
    virtual bool naAbaDados() const { return false; }
    // A tab that shows columns of the contract record itself: they follow
    // the contract shown, and the save (and the cancel's comparison) reads
    // them back.
    virtual void mostraContrato(const Contrato&) {}
    virtual void completaContrato(Contrato&) const {}
};

using FabricaAbaContrato = std::function<AbaContrato*(TForm_Contratos& tela)>;
// Registers a tab by name, in the order the screen shows them.
void registraAbaContrato(const QString& nome, FabricaAbaContrato fabrica);
void removeAbaContrato(const QString& nome);

} // namespace lavrix::contracts
