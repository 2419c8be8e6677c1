#pragma once
// The business-unit registry "Cadastros\Listagem de Unidades": the unit's
// identification and address, its NFS-e issuer data (rates, provider
// options, certificate, credentials, the Notazz gateway), its NFS-e service
// associations, its own holidays and its links to cost sectors.
#include "registries/rules/certificadoa1.h"
#include "registries/rules/unidade_regras.h"
#include "registries/screens/coderegistryscreen.h"

#include <QHash>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTableView;

namespace lavrix::registries {

class PainelAliquotasUnidade;
class PainelAssocUnidade;
class PainelFeriadosUnidade;
class PainelNotazzUnidade;
class PainelOutrasConfigUnidade;
class PainelSetoresUnidade;

// A certificate chosen by the user, with the file it came from and the
// password it was opened with (kept in memory by callers that sign with it,
// never written in the clear).
struct CertificadoEscolhido {
    CertificadoA1 certificado;
    QString arquivo;
    QString senha;
};

// Stands for the platform's certificate picker: asks for a PKCS#12 (A1)
// file and its password, opens it and answers what it holds; nothing when
// the user gives up or the file cannot be opened (told).
std::optional<CertificadoEscolhido> EscolheCertificadoA1();

class TForm_Und : public CodeRegistryScreen {
    Q_OBJECT
public:
    explicit TForm_Und(QWidget* parent = nullptr);
    // Checks the access and makes the window ready; false (told) when refused.
    bool inicia();

    // The search ("&Procura").
    void Abre();
    // The municipal service list of the unit's municipality.
    void ListarCodigoServico();
    void ListarAssocServico(const QString& unidade, const QString& municipio);
    void ListaSetor(const QVariant& puId);
    void ListaFeriados();
    bool ConsisteGrupo(const QString& codigo);
    // Fills a drop-down with a CNAE's municipal tax codes.
    void CarregaCodigosTributacaoCNAE(const QString& cnae, QComboBox* combo);

    bool grava() override;
    void apaga() override;
    void insere() override;
    void pesquisa() override;

    // Search tab.
    QLineEdit* edtPesqNotaF;
    QLineEdit* edtPesqCNPJ;
    QLineEdit* edtPesqRazao;
    QLineEdit* edtPesqCidade;
    QLineEdit* edtPesqUF;
    QRadioButton* rbListarRazao;
    // Unit tab.
    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QLineEdit* edtCNPJ;
    QCheckBox* chkInativo;
    // NFS-e tab.
    QTabWidget* pgcNFSe;
    QWidget* tsNFSe;
    QWidget* tsAliquotas;
    QWidget* tsOutrasConfig;
    QWidget* tsAssocServico;
    QWidget* tsNotazz;
    QWidget* tsFeriados;
    QWidget* tsSetorCusto;
    // The credential edits by column (masked, never showing the stored value).
    QHash<QString, QLineEdit*> edtsSegredo;
    // The NFS-e pages' panels, which hold their controls.
    PainelAliquotasUnidade* aliquotas;
    PainelOutrasConfigUnidade* outras;
    PainelAssocUnidade* assoc;
    PainelNotazzUnidade* notazz;
    PainelFeriadosUnidade* feriados;
    PainelSetoresUnidade* setores;

protected:
    void restauraLayouts() override;
    void estadoMudou() override;
    void imprime() override;
    db::SqlCondition condicaoStatus() const override;

private:
    void criaPesquisa();
    void criaUnidade();
    void ligaPaineis();
    QLineEdit* campoSegredo(QWidget* parent, const QString& campo, const QString& nome);
    void abreListas();
    void dadosMudaram();
    void unidadeMudou();
    void mostraSegredos();
    void antesDeGravar(db::RecordSet& r);
    void selecionaCertificadoDigital();
    void salvaCertificadoLocal();
    void gravaAssoc();
    void insereFeriado();
    void gravaFeriado();
    void apagaFeriado();
    void apagaSetores();
    void ajustaBotoesDetalhes();

    db::RecordSet* m_municipios;
    QHash<QString, QString> m_segredosDigitados;
    QList<AlteracaoUnidade> m_alteracoes;
    QStringList m_segredosAlterados;
    bool m_trocouCodigo = false;
    QString m_municipioServicos;
    bool m_servicosCarregados = false;
};

} // namespace lavrix::registries
