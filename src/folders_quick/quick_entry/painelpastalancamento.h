#pragma once
// The quick entry's "Pasta" group: the folder's client, contract, account,
// cost sector, unit, status, description, parties, process type and rite,
// with their pickers, clear buttons and the lists' narrowings.
#include "folders_quick/quick_entry/dadoslancamentorapido.h"
#include "ui_common/listarestrita.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::folders_quick {

struct LancamentoRapido;

namespace lancamento {
// Fills a list with the rows (key as item data, narrowing data with it),
// keeping the chosen key when it is still listed.
void preenche(ui_common::ListaRestrita* c, const Lista& linhas);
QString codigo(const QComboBox* c);
// Chooses the row of that key (none for an empty or unlisted key).
void defineCodigo(QComboBox* c, const QString& codigo);
bool ativo(const QComboBox* c, int linha);
QString setorItem(const QComboBox* c, int linha);
QString extraItem(const QComboBox* c, int linha);
bool mostraCliItem(const QComboBox* c, int linha);
// Paints the control in the mandatory colour; the save's check walks them.
void marcaObrigatorio(QWidget* w);
QPushButton* botaoLimpar(QWidget* pai, const char* nome, QComboBox* alvo, QObject* tela);
} // namespace lancamento

// What the lists narrow by, kept by the window.
struct ContextoLancamento {
    QString instalacao;
    QString setorAdvogado;
    QString grupoAdvogado;
    QString cliente;
    bool vinculoSetor = false;
    bool setorPorAdvogado = false;
};

class PainelPastaLancamento : public QGroupBox {
    Q_OBJECT
public:
    PainelPastaLancamento(const ContextoLancamento& contexto, QWidget* parent);

    void carregaListas(db::Database& db);
    // The client's accounts; only the active ones offered unless a folder is loaded.
    void abreContas(db::Database& db, const QString& cliente, bool somenteAtivas);
    void mostra(db::Database& db, const lancamento::PastaLancamento& p);
    void limpa();
    void defineSetor(const QString& setor);
    void defineUnidade(const QString& unidade);
    void defineContratoConta(const QString& contrato, const QString& conta);
    // Whether the chosen account is inactive (the save's first check).
    bool contaInativa() const;
    int quantidadeContas() const;
    void preencheLancamento(LancamentoRapido& l) const;
    QString setor() const;
    QString conta() const;
    QString unidade() const;

    void SB_Busca_SetorClick();
    void Edt_Setor_CustoExit();
    void SB_Busca_ContratoClick();

    QLabel* lbl_cliente;
    QLineEdit* Edt_Contrato;
    QPushButton* SB_Busca_Contrato;
    ui_common::ListaRestrita* DBLookContaIdent;
    QLineEdit* Edt_Setor_Custo;
    QPushButton* SB_Busca_Setor;
    QLabel* lbl_setor;
    ui_common::ListaRestrita* DBLookUnidade;
    QComboBox* Cb_Status;
    QLineEdit* Edt_Descricao;
    QPlainTextEdit* Mm_Outra_Parte;
    QPlainTextEdit* Mm_Adv_OutraParte;
    ui_common::ListaRestrita* DBLookTipoP;
    ui_common::ListaRestrita* DBLookRito;

private:
    void FiltraRitos();
    void FiltraTiposProcesso();

    const ContextoLancamento& m_contexto;
    bool m_somenteAtivas = true;
};

} // namespace lavrix::folders_quick
