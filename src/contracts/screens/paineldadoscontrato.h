#pragma once
// The tab "Dados" of the contract screen: the editors of the contract
// record. It shows a record, gives back the values typed and tells when the
// user starts changing a contract in browse state.
#include "contracts/data/contrato.h"
#include "contracts/screens/controles.h"
#include "ui_common/camposobrigatorios.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace lavrix::ui_common {
class ListaRestrita;
}

class QGridLayout;

namespace lavrix::contracts {

class CampoData;

class PainelDadosContrato : public QWidget {
    Q_OBJECT
public:
    explicit PainelDadosContrato(QWidget* parent = nullptr);
    // Places a part of the tab (the contract's parties) beside the notes.
    void acolhe(QWidget* parte);

    // Fills the lists (types, currencies, units, lawyers) from the database.
    void carregaListas(db::Database& db);
    // Shows a record (its party's name given).
    void mostra(const Contrato& c, const QString& clienteExt);
    // The record shown with the values of the editors.
    Contrato valores(const Contrato& base) const;
    // Browse: read-only; edit: editable but the number; insert: all editable.
    void defineEstado(bool editando, bool numeroEditavel);
    void mostraClienteExt(const QString& nome);
    QString comCopia() const;
    void limpaComCopia();
    // Puts the cursor on the editor of a column (Numero, Cliente, Moeda, ...).
    void focaCampo(const QString& coluna);
    void renomeiaParte(bool outraParte);
    // The contract's unit is chosen only by a session that sees every unit.
    void setUnidadeHabilitada(bool on);
    // "Desconsiderar agrupamento por setor" is offered by some installations.
    void mostraDesconsideraAgrupamento(bool on);
    // The cost sector's picker (the operation by the settings and the state).
    void setOperacaoSetor(std::function<QString(bool inserindo)> operacao) { m_operacaoSetor = std::move(operacao); }
    // The setting that allows the limit kind "Por Meses".
    void setUsaFranquiaPeriodo(bool on) { m_usaFranquiaPeriodo = on; }
    // The editors with their captions, for the mandatory-field check.
    QList<ui_common::ControleObrigatorio> controlesObrigatorios() const;

signals:
    // The user changed a value while the contract was in browse state.
    void edicaoPedida();
    // The client code was left after a change.
    void clienteAlterado(const QString& codigo);
    // "Valoração de tarefas livres" switched: the authorised-task list hides
    // while it is on.
    void tarefaLivreMudou(bool livre);

private:
    QWidget* criaDatasFaturamento();
    void liga(QWidget* w);
    void limpa(QLineEdit* e);

    bool m_carregando = false;
    QGridLayout* m_grade = nullptr;
    QWidget* m_obs = nullptr;
    bool m_editando = false;
    bool m_inserindo = false;
    std::function<QString(bool inserindo)> m_operacaoSetor;
    QLineEdit* edtNumero;
    QComboBox* cbTipoCli;
    QLineEdit* edtCliente;
    QLabel* lblClienteExt;
    QComboBox* cbTipo;
    QComboBox* cbStatus;
    CampoData* edtDtInicio;
    CampoData* edtDtFim;
    CampoData* edtDtAssinatura;
    QSpinBox* spVigPrazo;
    QComboBox* cbVigTipo;
    QComboBox* cbRenTipo;
    QSpinBox* spRenPrazo;
    QLineEdit* edtContato;
    QSpinBox* spReajPrazo;
    QComboBox* cbReajTipo;
    QLineEdit* edtReajIndice;
    QComboBox* cbMoeda;
    ui_common::ListaRestrita* cbResponsavel;
    ui_common::ListaRestrita* cbComCopia;
    ui_common::ListaRestrita* cbCaptacao;
    QLineEdit* edtSolicitante;
    QLineEdit* edtSetor;
    QCheckBox* chkNaoAgrupaSetor;
    QLineEdit* edtPRConta;
    QCheckBox* chkMaster;
    ui_common::ListaRestrita* cbUnidade;
    CampoData* edtDtIniAditivo;
    CampoData* edtDtFimAditivo;
    QSpinBox* spNumLimitePastas;
    QLineEdit* edtEmailAlerta1;
    QLineEdit* edtEmailAlerta2;
    QPlainTextEdit* memDescricao;
    QCheckBox* cbTarefaLivre;
    QComboBox* cbFichat;
    QComboBox* cbLimiteFt;
    QComboBox* cbHorasCap;
    QCheckBox* chkFranquiaTetoFT;
    QLabel* lblHorasCap;
    bool m_usaFranquiaPeriodo = false;
    int m_limiteFtMostrado = 0;
    void limiteFtEscolhido();
    void ajustaLimiteFt();
    LinhaDataFaturamento m_geral, m_ft, m_fixo, m_proc;
    QList<QWidget*> m_editores;
};

} // namespace lavrix::contracts
