#pragma once
// The "Movimentação" tab of the folder screen: the movements of the current
// folder in a grid (newest first, several rows selectable) and the record
// panel that edits the focused one, with "Inserir", "Editar", "Gravar",
// "Cancelar" and "Apagar". A new movement takes the folder's defaults; the
// store checks the code, date, value, decision, rights and publisher
// origin, signs the value by the code's credit/debit flag and writes its
// audit rows with the number the insert returned; a stored new movement
// then asks, in order, for the follow-ups its code wants (document, time
// sheet, expense, object) and the workflow step, each window waited for
// before the next. Deleting removes the chosen movements in one
// transaction. The agenda starts a movement here that complies with one of
// its deadlines; the stored movement carries that deadline and its
// documents. The panel filters the codes by the folder's sector, fills
// defaults when a code is chosen, shows whether the value is a credit or a
// debit, keeps the movement and publisher locks, refreshes per row and
// enables its buttons by the record state.
#include "core/services/novamovimentacao.h"
#include "folders/movements/acompanhamentosmovimentacao.h"
#include "folders/movements/gravacaomovimentacao.h"
#include "folders/movements/listasmovimentacao.h"
#include "folders/movements/sequenciaacompanhamentos.h"
#include "folders/rules/diferencaspasta.h"
#include "platform/dataset/recordset.h"

#include <optional>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace lavrix::ui_common {
class Grid;
class ListaRestrita;
} // namespace lavrix::ui_common

namespace lavrix::folders {

class ContextoPasta;
class PainelCamposMovimentacao;
struct CodigoMovLista;

class AbaMovimentacao : public QObject {
    Q_OBJECT
public:
    // Puts the list and panel on the screen's "Movimentação" page and
    // registers its loader branch, edit state and the agenda's entry.
    explicit AbaMovimentacao(ContextoPasta& tela, QWidget* parent = nullptr);

    db::RecordSet& qryProcMov() { return m_mov; }
    QWidget* painel() const { return m_painel; }
    // Where the movement's deadlines are shown (the deadlines list puts its
    // widget here).
    QWidget* areaPrazos() const { return m_areaPrazos; }
    // Opens the folder's movements (empty code: an empty list).
    void abre(const QString& pasta);
    // After an expense screen closed: the list read again on the same
    // movement, unless it is being edited, the current movement has a time
    // sheet or the list holds limite rows or more.
    void atualizaAposDebite(int limite);
    bool emEdicao() const { return m_mov.isEditing(); }
    // The focused movement's number; 0 for none or a new row.
    int movimentacaoAtual() const;
    // Whether follow-up windows of a stored movement are still being waited for.
    bool aguardandoAcompanhamentos() const { return m_sequencia.aguardando(); }
    // The agenda's entry: a new movement with the values preset and the
    // deadline it complies with pending.
    bool IniciaNovaMovimentacao(const core::MovimentacaoPredefinida& m);
    int prazoPendente() const { return m_prazoPendente; }

    void bbtInsereClick();
    void bbtEditarClick();
    void bbtGravarClick();
    void bbtCancelarClick();
    void bbtApagarClick();
    // "Listar Mov. Vigilo": the robot's movements received for the folder.
    void BtnListMovVigiloClick();
    void btnLimpaAdvogadoClick();
    void btnLimpaDecisaoClick();
    void btnLimpaIndiceClick();
    void btnLimpaDistribuicaoClick();

    // Launch buttons of the panel (the launch service connects to them).
    QPushButton* botaoPainel(const QString& nome) const;

signals:
    // A movement was stored, after its follow-ups (its number).
    void movimentacaoGravada(int ident);
    // The focused movement changed (its number, 0 for none or a new row).
    void movimentacaoMudou(int ident);
    // The list was reopened or a movement deleted (the highlighted lists follow).
    void listaRecarregada();

private:
    void montaListas();
    void monta(QWidget* pagina);
    void abreListas();
    QString pasta() const;
    // Whether the installation's row of the difference table gives it.
    bool diferenca(DiferencaPasta d) const;
    // Events of the record set.
    bool confirmaStatusProcesso();
    void aposPost(db::RecordSet& ds);
    // The store and what follows it.
    bool grava(bool peloBotao);
    void aposGravacao(int ident, bool nova, bool peloBotao);
    void fimAcompanhamentos(int ident, bool peloBotao);
    void etapaWorkflow();
    void fechaTelaCumprimento();
    // The panel.
    void aoMudarEstado();
    void atualizaLinha();
    void aplicaLegendaValor(const QString& credDeb, bool indiceSegueAdvogado);
    void codigoEscolhido();
    void aplicaTravas();
    void travaPainel(bool travar);
    void limpaCampo(const char* campo, bool gravaSempre);
    QString credDeb(const QString& codigo) const;
    bool dePublicador() const;

    ContextoPasta& m_tela;
    db::RecordSet m_mov;
    ListasMovimentacao m_listas;
    GravacaoMovimentacao m_gravacao{m_tela, m_listas};
    // The decisions the current code allows while the list is dropped down
    // (none: every decision).
    std::optional<QStringList> m_decisoesPermitidas;
    SequenciaAcompanhamentos m_sequencia;
    AcompanhamentosMovimentacao m_acompanhamentos;
    QString m_pasta;
    QVariant m_filtroInstancia;
    bool m_visitante = false;
    bool m_travaMov = false, m_travaPublicador = false;
    bool m_obrigaDistr = false, m_vermelhoNaoCliente = false, m_vinculoSetor = false, m_fechaAoGravar = false;
    bool m_opcoesCumprir = false;
    QString m_grupoAdvogado;
    int m_ultimaGravada = 0;
    int m_prazoPendente = 0;
    bool m_edicaoIniciada = false;
    bool m_desbloqueado = false;

    QWidget* m_painel = nullptr;
    PainelCamposMovimentacao* m_campos = nullptr;
    QWidget* m_areaPrazos = nullptr;
    ui_common::Grid* m_grade = nullptr;
    QPushButton* bbtInsere = nullptr;
    QPushButton* bbtEditar = nullptr;
    QPushButton* bbtGravar = nullptr;
    QPushButton* bbtCancelar = nullptr;
    QPushButton* bbtApagar = nullptr;
    QPushButton* btnGedMov = nullptr;
    QHash<QString, QPushButton*> m_botoesPainel;
};

} // namespace lavrix::folders
