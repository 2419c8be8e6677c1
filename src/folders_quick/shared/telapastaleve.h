#pragma once
// The base of the lighter folder screens (simplified and consultive): the
// folder list and the movement list of its current folder, the edit guards
// both put on them, and the folder and movement operations they share
// (cancel, OK, the follow-ups of a written movement and of the folder).
#include "platform/dataset/recordset.h"

#include <QList>
#include <QWidget>
#include <functional>

class QPushButton;
class QVBoxLayout;

namespace lavrix::folders_quick {

class TelaPastaLeve : public QWidget {
    Q_OBJECT
public:
    explicit TelaPastaLeve(QWidget* parent = nullptr) : QWidget(parent) {}

    // The folder buttons' handlers.
    virtual void BtOkClick() = 0;
    virtual void BTgravaClick() = 0;
    virtual void BTcancelClick() = 0;
    virtual void BtInsereClick() = 0;
    virtual void BtapagaClick() = 0;
    // The movement buttons' handlers.
    virtual void bbtInsereClick() = 0;
    virtual void bbtGravarClick() = 0;
    virtual void bbtCancelarClick() = 0;
    virtual void bbtApagarClick() = 0;
    virtual void BtGedMovClick() = 0;
    virtual void BitBtn1Click() = 0;      // "Novo Prazo" of the movement
    virtual void SpeedButton6Click() = 0; // "Nova FT" of the movement
    virtual void SpeedButton2Click() = 0; // "Novo Debite"

protected:
    // The folder's button panel: "&OK", "&Gravar", "&Cancela", "&Inserir",
    // "&Apagar", the screen's own buttons (added by `proprios`), then the
    // folder's follow-ups "Nova FT" and "Novo Prazo".
    QWidget* criaPainelBotoes(const std::function<void(QWidget* painel, QVBoxLayout* botoes)>& proprios = {});
    QWidget* pnlBotoesPasta = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BTgrava = nullptr;
    QPushButton* BTcancel = nullptr;
    QPushButton* BtInsere = nullptr;
    QPushButton* Btapaga = nullptr;

    // The movement's buttons "Inserir", "Gravar", "Cancela", "Apagar", then
    // "Novo Prazo" and the GED button (legendaGed) in the order the screen
    // shows them, "Nova FT" and "Novo Debite", connected to their handlers;
    // `ordem` holds them in that order for the screen's row.
    struct BotoesMovimentacao {
        QPushButton* inserir;
        QPushButton* gravar;
        QPushButton* cancelar;
        QPushButton* apagar;
        QPushButton* ged;
        QPushButton* novoPrazo;
        QPushButton* novaFicha;
        QPushButton* novoDebite;
        QList<QPushButton*> ordem;
    };
    BotoesMovimentacao criaBotoesMovimentacao(QWidget* pai, const QString& legendaGed, bool prazoAntesDoGed);

    // The two lists: the subclass creates them, then calls instalaGuardas.
    db::RecordSet* m_pastas = nullptr;
    db::RecordSet* m_movs = nullptr;

    // Edit guards: a folder needs the user's business unit and the record
    // rules (with the edit's audit row); a movement the record rules and the
    // closed-process answer, with its audit rows; a new movement's rules run
    // inside its write, then `aposInserirMov` (copies, for instance).
    void instalaGuardas(std::function<void(db::RecordSet&)> aposInserirMov = {});

    QString pastaAtual() const;
    bool podeMovimentar(bool mensagem);
    // Puts the current folder in edit (the guard refuses silently); true when editing.
    bool editaPasta();
    // "Cancela" of the folder: the audit row and the cancel.
    void cancelaPasta();
    // "OK": saves (with the right to) or cancels the edit, then closes.
    void okPasta(const std::function<bool()>& grava);

    // The written movement's number (0 when none).
    int movimentacaoGravada() const;
    void gedMovimentacao();
    // The agenda's new deadline for the written movement and for the folder.
    void novoPrazoMovimentacao();
    void novoPrazoDaPasta();
    // The time-sheet screen for the written movement (the observation by
    // installation: the code's description in Orvane, none in Pirk) and
    // for the folder.
    void novaFichaMovimentacao(const QString& instalacao);
    void novaFichaDaPasta();
};

} // namespace lavrix::folders_quick
