#pragma once
// The "Dados Gerais" criteria of the folder search: the folder's registries
// and dates, its lawyers (several by the picker), phases (several, and the
// phase-history filter), units, rites (several), the last inserted folders,
// the workflow and the involved and contrary parties.
#include "folders/search/criteriospesquisa.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace lavrix::folders {

class ListaPesquisa;

class PainelDadosGerais : public QWidget {
    Q_OBJECT
public:
    explicit PainelDadosGerais(QWidget* parent = nullptr);

    void preenche(CriteriosPesquisa& c) const;
    // The lists a picker or the check-list dialog greyed come back, their
    // selections emptied.
    void limpaSelecoes();

    // The lawyer lists (the lawyer profile rule applies to all).
    QList<ListaPesquisa*> listasAdvogado() const;
    ListaPesquisa* listaUnidade() const { return cbxUnidade; }
    // Lists widened to their longest entry.
    QList<ListaPesquisa*> listasAjustadas() const;

    void defineNumeroPastaExato(const QString& codigo);
    // A visitor: the lawyer fixed to his code.
    void fixaAdvogado(const QString& advogado);
    void fixaUnidade(const QString& unidade, bool todasUnidades);
    void defineSemUnidade(bool marcado);
    bool exibeUltimasInseridas() const;
    void defineExibeUltimas(bool marcado);
    QString ultimasInseridas() const;
    void defineUltimasInseridas(const QString& lista);

    // The client code the contract picker is limited to.
    std::function<QString()> codigoCliente;

signals:
    // "Pesquisa pelo histórico da fase": the phase-history filter asked again.
    void historicoFasePedido();

private:
    void multiFases();
    void multiAdvogados();
    void multiRitos();

    ListaPesquisa *cbxStatusCliente, *cbxAdvCooperador, *cbxGrupoEconomico, *cbxGrupoFinanceiro, *cbxEmpreendimento,
        *cbxEsfera, *cbxFase, *cbxAdvogado, *cbxUnidade, *cbxRito, *cbxAdvAssinante, *cbxAdvSocio, *cbxEscritorio,
        *cbxClassificacao, *cbxSubStatusWorkflow, *cbxPrioridade, *cbxHierarquia, *cbxParteEnvolvida;
    QLineEdit *edtPastaExata, *edtContrato, *edtRefCliente, *edtVolume, *edtLocal, *edtAdvOutraParte, *edtUltimas,
        *edtParteContraria;
    QComboBox *cbxModoRefCliente, *cbxTempoWorkflow;
    QLineEdit *edtEntradaIni, *edtEntradaFim, *edtFechamentoIni, *edtFechamentoFim, *edtRefIni, *edtRefFim;
    QCheckBox *chkSemUnidade, *chkExibeUltimas, *chkSomenteLitis, *chkEmprestada;
    QPlainTextEdit *memObservacao, *memLitisconsorcio, *memAssunto;
    QWidget* m_limpaUnidade;

    // Multi-selections of the pickers.
    QStringList m_ritos;
    QString m_advogados, m_fases;
};

} // namespace lavrix::folders
