#pragma once
// What a data tab of the folder screen is given: the folder record and the
// screen's guards, and how it plugs into the screen (its branch of the
// active-tab loader, its edit state for the close guard, its lists closed
// and reopened by the refresh).
#include <QString>
#include <functional>

class QWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::folders {

class Tpastas;
class ListasPasta;

class ContextoPasta {
public:
    virtual ~ContextoPasta() = default;

    virtual Tpastas& pastas() = 0;
    // Codigo_Comp of the current folder; empty when none.
    virtual QString pastaAtual() const = 0;
    // Refuses (with its message) while the folder is in edit or insert.
    virtual bool VerificaPastaEmEdicao() = 0;
    // Refuses (after the routine's own message) when entries are blocked for
    // the folder's contract, the folder or its process.
    virtual bool VerificaBloqueioPasta() = 0;
    virtual void PesquisaPastas() = 0;
    virtual void PRefreshPasta(bool abreDependentes, bool fechaMovimentos) = 0;
    // The screen's lookup lists (opened by inicia, reread by "Atualizar Arq.").
    virtual ListasPasta& listas() = 0;
    // The page of a main tab (by caption) where its tab puts its controls.
    virtual QWidget* paginaAba(const QString& legenda) const = 0;

    // The tab's branch of CarregaAbaAtiva, run for the current folder while
    // its tab is the active page; false ends the loader there. A branch of an
    // inner folder tab ("Advogados", "Contato", "Documentos") runs when that
    // inner tab is chosen (and "Contato" also on each refresh while it shows).
    virtual void registraRamoAba(const QString& legenda, std::function<bool(const QString& pasta)> carrega) = 0;
    // Whether the tab's record is in edit or insert (the close guard).
    virtual void registraEdicaoAba(const QString& legenda, std::function<bool()> emEdicao) = 0;
    // What the tab does when another main tab becomes the active page.
    virtual void registraSaidaAba(const QString& legenda, std::function<void()> aoSair)
    {
        (void)legenda;
        (void)aoSair;
    }
    // Brings a main tab (by caption) to the front.
    virtual void mostraAbaPrincipal(const QString& legenda) { (void)legenda; }
    // Brings the folder tab to the front, the focus on the client edit when asked.
    virtual void mostraAbaPasta(bool focaCliente) { (void)focaCliente; }
    // The movement list of the "Movimentação" tab, once that tab registered
    // it; nullptr before.
    virtual db::RecordSet* listaMovimentos() const { return nullptr; }
    // The "Objeto" follow-up of a new movement: the objects tab edits the
    // folder's object or starts a required one linked to the movement.
    // False while the screen has no objects tab.
    virtual bool objetoDaMovimentacao(const QString& pasta, int movimentacao)
    {
        (void)pasta;
        (void)movimentacao;
        return false;
    }
    // The workflow step of a stored movement whose code asks for it: the
    // workflow runner on the folder, when an action fits it.
    virtual void etapaWorkflowMovimentacao(int movimentacao) { (void)movimentacao; }
};

} // namespace lavrix::folders
