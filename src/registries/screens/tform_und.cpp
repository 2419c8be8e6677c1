/*
 * Edits the firm's units: a searchable code tree, the unit's own data, electronic invoice
 * settings, holidays and cost sectors. One record set, qry, feeds the tree and the panels; its
 * signals lead to unidadeMudou and dadosMudaram, which reload the detail lists and show the option
 * groups that fit the municipality's invoice provider. A save runs through grava, antesDeGravar
 * and the afterWrite and afterPost handlers, which share the pending code change, audit entries
 * and typed credentials. Holidays are closed while the unit is being edited and return afterwards.
 */
#include "registries/screens/tform_und.h"
#include "registries/data/unidadedados.h"
#include "registries/screens/paineisunidade.h"
#include "registries/screens/controlesunidade.h"
#include "ui_common/campocpfcnpj.h"
#include "ui_common/vinculomovimentacao.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/localsettings.h"
#include "core/routines/safesave.h"
#include "core/services/provedornfse.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "platform/dataset/fieldlink.h"
#include "platform/money/currency.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rename/trocacodigoregistros.h"
#include "registries/rules/consistegrupo.h"
#include "registries/rules/tabelasnfse.h"
#include "registries/rules/usoscodigo.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::registries {

namespace undc = unidade_tela;

// ---------------------------------------------------------------- certificate

std::optional<CertificadoEscolhido> EscolheCertificadoA1()
{
    // Gives no certificate when the file choice is cancelled, the password prompt is cancelled or
    // the file can't be read; only the last case shows an error. An empty password that was
    // confirmed is not a cancel and is still tried.
    const QString arquivo = ui::prompts().openFile(QStringLiteral("Certificado Digital ( A1 )"), QDir::homePath(),
                                                   QStringLiteral("Certificado A1 (*.pfx *.p12)"));
    if (arquivo.isEmpty()) return std::nullopt;
    const std::optional<QString> senha =
        ui::prompts().input(QStringLiteral("Certificado Digital ( A1 )"), QStringLiteral("Senha do certificado:"), {}, true);
    if (!senha) return std::nullopt;
    QString erro;
    const std::optional<CertificadoA1> c = LeCertificadoA1(arquivo, *senha, &erro);
    if (!c) {
        ui::error(erro);
        return std::nullopt;
    }
    // The path and password travel with the certificate data; of these, the handlers on this
    // screen keep the serial number and, for the local machine, the path.
    return CertificadoEscolhido{*c, arquivo, *senha};
}

// ---------------------------------------------------------------- unit screen

TForm_Und::TForm_Und(QWidget* parent)
    : CodeRegistryScreen(QStringLiteral("Form_Und"), QStringLiteral("Rirod_Unidade"), {QStringLiteral("Codigo")}, parent)
{
    setWindowTitle(undc::kTela);
    resize(940, 720);
    pgcPrincipal->setTabText(1, QStringLiteral("Unidade"));
    chkFrenteVerso->setText(QStringLiteral("Imprime Frente/Verso?"));

    // A unit has two identifiers: the sector links are listed by this number, while the service
    // associations and holidays are listed by Codigo.
    qry->addField(QStringLiteral("PU_ID"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    qry->addField(QStringLiteral("Codigo"), db::ColumnType::Text, 20).setDisplayLabel(QStringLiteral("Código")).setRequired(true);
    qry->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Descrição"));
    qry->addField(QStringLiteral("Razao"), db::ColumnType::Text, 70).setDisplayLabel(QStringLiteral("Razão social"));
    qry->addField(QStringLiteral("inativo"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Inativo"));
    qry->addField(QStringLiteral("NotaF"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("0"));
    // Yes/no and option settings held as integers. They are hidden because the panels edit them,
    // not the tree.
    for (const char* c : {"usar_aliquota_unidade", "destaque_impostos", "IBPTAtivo", "usar_rps_automatico", "nfse_tipo_rps",
                          "nfse_natureza_operacao", "nfse_regime_tributacao", "nfse_optante_simples",
                          "nfse_incentivo_fiscal", "nfse_incentivo_cultural", "SociedadeProfSemIss", "nfse_gerar_log_xml",
                          "AlteraTLS", "UsaNotazz", "UsaNFe"})
        qry->addField(QLatin1String(c), db::ColumnType::Integer).setVisible(false);
    // Builds two rate fields per tax: "iss" gives aliquota_iss and aliquota_iss_padrao.
    for (const char* t : {"iss", "irrf", "csll", "cofins", "pis", "inss"}) {
        qry->addField(QStringLiteral("aliquota_%1").arg(QLatin1String(t)), db::ColumnType::Real).setVisible(false);
        qry->addField(QStringLiteral("aliquota_%1_padrao").arg(QLatin1String(t)), db::ColumnType::Real).setVisible(false);
    }
    // The default rates for foreign clients have their own naming pattern: "ISS" gives
    // CliExtrAliqtISSPadrao.
    for (const char* t : {"ISS", "IRRF", "CSLL", "COFINS", "PIS", "INSS"})
        qry->addField(QStringLiteral("CliExtrAliqt%1Padrao").arg(QLatin1String(t)), db::ColumnType::Real).setVisible(false);
    qry->addField(QStringLiteral("IBPTPercentual"), db::ColumnType::Real).setVisible(false);
    // The same list drives antesDeGravar, so a credential added to CamposSegredo gets both its
    // field here and its sealing at save time.
    for (const CampoSegredo& s : CamposSegredo()) qry->addField(QLatin1String(s.campo), db::ColumnType::Text).setVisible(false);
    qry->onNewRecord = [](db::RecordSet& r) { r.setValue(QStringLiteral("inativo"), 0); };
    qry->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
    // The audit rows and the changed code go with the row, in its transaction.
    qry->afterWrite = [this](db::RecordSet& r) {
        // The flag was set in antesDeGravar after the user agreed. codigoInicial still holds the
        // old code at this point, because afterPost replaces it only later.
        if (m_trocouCodigo) {
            db::Database db = r.database();
            TG_TROCA_CODIGO_UNIDADE(db, codigoInicial, r.value(QStringLiteral("Codigo")).toString());
        }
        for (const AlteracaoUnidade& a : m_alteracoes)
            core::GravaSeg(QStringLiteral("TUnidade"), QStringLiteral("Altera"), a.rotulo, a.anterior, a.novo);
        // A credential's audit entry holds its label and the unit's code, with neither the old nor
        // the new value.
        for (const QString& rotuloSegredo : m_segredosAlterados)
            core::GravaSeg(QStringLiteral("TUnidade"), QStringLiteral("Altera"), rotuloSegredo, QString(),
                           r.value(QStringLiteral("Codigo")).toString());
    };
    // Runs once the row is saved and empties the pending lists, so that nothing from this save is
    // applied or audited again by the next one.
    qry->afterPost = [this](db::RecordSet&) {
        m_trocouCodigo = false;
        m_alteracoes.clear();
        m_segredosAlterados.clear();
        m_segredosDigitados.clear();
        // The saved code becomes the reference for the next edit. After a change from "01" to
        // "02", a further save with "02" must not ask about a code change again.
        codigoInicial = qry->value(QStringLiteral("Codigo")).toString();
        // Refreshes the unit lookup of the data module if it is open, so that lists based on it
        // show the saved data.
        if (db::RecordSet* u = core::datamGer().lookup(QStringLiteral("QryUnidade")); u && u->isActive()) u->refresh();
    };
    // Without this, credentials typed and then cancelled would be written by the next save,
    // possibly into another unit.
    qry->afterCancel = [this](db::RecordSet&) { m_segredosDigitados.clear(); };

    // Created before the panels because one of them receives it; it is opened later, by
    // abreListas.
    m_municipios = ConsultaMunicipiosNFSe(this);

    criaPesquisa();
    criaUnidade();
    tsNFSe = new QWidget;
    tsNFSe->setObjectName(QStringLiteral("tsNFSe"));
    pgcPrincipal->addTab(tsNFSe, QStringLiteral("NFS-e"));
    pgcNFSe = new QTabWidget(tsNFSe);
    pgcNFSe->setObjectName(QStringLiteral("pgcNFSe"));
    (new QVBoxLayout(tsNFSe))->addWidget(pgcNFSe);
    // Lets the panels build their credential edits through campoSegredo, which enters each of them
    // in edtsSegredo. dadosMudaram uses several of these edits without a null test, so the panels
    // must exist before the first search.
    const CriaCampoSegredo segredo = [this](QWidget* pai, const QString& campo, const QString& nome) {
        return campoSegredo(pai, campo, nome);
    };
    // Each panel is kept under two names that point to the same widget: one with the panel's own
    // type and one for the tab.
    aliquotas = new PainelAliquotasUnidade(qry);
    tsAliquotas = aliquotas;
    pgcNFSe->addTab(tsAliquotas, QStringLiteral("Alíquotas e Sócios"));
    outras = new PainelOutrasConfigUnidade(qry, m_municipios, segredo);
    tsOutrasConfig = outras;
    pgcNFSe->addTab(tsOutrasConfig, QStringLiteral("Outras Configurações"));
    assoc = new PainelAssocUnidade(qry);
    tsAssocServico = assoc;
    pgcNFSe->addTab(tsAssocServico, QStringLiteral("Associar Tipo Lan x Serviço NFSe x CNAE"));
    notazz = new PainelNotazzUnidade(qry, segredo);
    tsNotazz = notazz;
    pgcNFSe->addTab(tsNotazz, QStringLiteral("Integração Notazz"));
    feriados = new PainelFeriadosUnidade;
    tsFeriados = feriados;
    pgcPrincipal->addTab(tsFeriados, QStringLiteral("Feriados"));
    // The panel is created even when the parameter hides its tab, so the methods that use its
    // record set and buttons need no null checks.
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tsFeriados),
                                core::datamGer().LeParametroLogico(QStringLiteral("UsaCustoReceita")));
    setores = new PainelSetoresUnidade;
    tsSetorCusto = setores;
    pgcPrincipal->addTab(tsSetorCusto, QStringLiteral("Setor de Custo"));
    // Hidden by its own parameter, with the panel still created, as for the holidays.
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tsSetorCusto),
                                core::datamGer().LeParametroLogico(QStringLiteral("HabilitaVinculoUnidadeSetor")));
    // Needs all the panels, since it connects their buttons and record sets to this screen.
    ligaPaineis();

    using ui_common::ValueType;
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Codigo"), ValueType::Text, QStringLiteral("Código"), 110, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Descricao"), ValueType::Text, QStringLiteral("Descrição"), 260, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Razao"), ValueType::Text, QStringLiteral("Razão social"), 300, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("inativo"), ValueType::Boolean, QStringLiteral("Inativo"), 60,
                                      QStringLiteral("C"), 0);
    ui_common::bindCodeTree(arvore, qry, QStringLiteral("Codigo"));
    arvore->setMaximumHeight(200);

    // Connected before the first search, so that the signals it raises already fill the detail
    // lists and the option groups.
    connect(qry, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { unidadeMudou(); }); });
    connect(qry, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { unidadeMudou(); }); });
    // The foreign rates are refreshed after any field change, the rest after just four fields.
    // Typing a new Razao stops after the rates, while a new codigo_municipio goes on to
    // dadosMudaram. A signal without a field counts as a change that may touch everything.
    connect(qry, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        ui::executa(this, [this] { aliquotas->mostraAliquotasExterior(); });
        if (f && f->name() != QLatin1String("codigo_municipio") && f->name() != QLatin1String("nfse_regime_tributacao") &&
            f->name() != QLatin1String("nfse_codigo_cnae") && f->name() != QLatin1String("UsaNotazz"))
            return;
        ui::executa(this, [this] { dadosMudaram(); });
    });
    // Checks the code as soon as the edit is left; antesDeGravar repeats the check, because focus
    // alone doesn't stop a save.
    ui::conecta(edtCodigo, &QLineEdit::editingFinished, this, [this] {
        if (qry->isEditing() && !ConsisteGrupo(qry->value(QStringLiteral("Codigo")).toString())) arvore->setFocus();
    });
    // Sends the user back to an invalid number at once; grava tests it again before saving.
    ui::conecta(edtCNPJ, &QLineEdit::editingFinished, this, [this] {
        if (qry->isEditing() && !core::ConfereCPFCNPJCampo(edtCNPJ->text())) edtCNPJ->setFocus();
    });

    // The first search comes after all the connections. estadoMudou then sets the buttons for the
    // resulting state, and the screen rules go last because they need the finished controls.
    pesquisa();
    estadoMudou();
    ui_common::AplicaRegrasTela(this);
}

// Without access to the unit menu the result is false and nothing on the screen changes; otherwise
// the screen opens on the search tab and the first invoice tab.
bool TForm_Und::inicia()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::MenuUnidade1))) return false;
    pgcPrincipal->setCurrentWidget(tsPesquisa);
    pgcNFSe->setCurrentIndex(0);
    return true;
}

void TForm_Und::criaPesquisa()
{
    auto* lp = qobject_cast<QGridLayout*>(tsPesquisa->layout());
    // Rows 3 to 5 now take the extra search boxes, so the stretch that filled the spare height at
    // row 3 moves to row 6.
    lp->setRowStretch(3, 0);
    // These boxes are bound to no record set; Abre reads their text when it builds the filter.
    edtPesqNotaF = undc::edit(tsPesquisa, QStringLiteral("edtPesqNotaF"), nullptr, {});
    edtPesqCNPJ = undc::edit(tsPesquisa, QStringLiteral("edtPesqCNPJ"), nullptr, {}, 14);
    edtPesqRazao = undc::edit(tsPesquisa, QStringLiteral("edtPesqRazao"), nullptr, {});
    edtPesqCidade = undc::edit(tsPesquisa, QStringLiteral("edtPesqCidade"), nullptr, {});
    edtPesqUF = undc::edit(tsPesquisa, QStringLiteral("edtPesqUF"), nullptr, {}, 2);
    lp->addWidget(undc::rotulo(tsPesquisa, QStringLiteral("Nota Fiscal")), 3, 0);
    lp->addWidget(edtPesqNotaF, 3, 1);
    lp->addWidget(undc::rotulo(tsPesquisa, QStringLiteral("CNPJ")), 3, 2);
    lp->addWidget(edtPesqCNPJ, 3, 3);
    lp->addWidget(undc::rotulo(tsPesquisa, QStringLiteral("Razão")), 4, 0);
    lp->addWidget(edtPesqRazao, 4, 1, 1, 3);
    lp->addWidget(undc::rotulo(tsPesquisa, QStringLiteral("Cidade")), 5, 0);
    lp->addWidget(edtPesqCidade, 5, 1);
    lp->addWidget(undc::rotulo(tsPesquisa, QStringLiteral("UF")), 5, 2);
    lp->addWidget(edtPesqUF, 5, 3);
    lp->setRowStretch(6, 1);
    // The group box comes from the base screen and is found by its object name, so a change of
    // that name there would leave a null pointer here.
    auto* listar = tsPesquisa->findChild<QGroupBox*>(QStringLiteral("rgListarPor"));
    listar->setTitle(QStringLiteral("Listar por..."));
    // Radio buttons with the same parent exclude one another in Qt, so giving it this group box as
    // parent makes it one more choice of order. Abre tests it first.
    rbListarRazao = new QRadioButton(QStringLiteral("Razão Social"), listar);
    rbListarRazao->setObjectName(QStringLiteral("rbListarRazao"));
    listar->layout()->addWidget(rbListarRazao);
    btnProcurar->setText(QStringLiteral("&Procura"));
}

// Fills the unit tab row by row; the inputs are tied to fields of qry by name, so what is typed
// goes straight into the current row.
void TForm_Und::criaUnidade()
{
    edtCodigo = campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0);
    // The limits of 20 here, 50 for the description and 70 for the company name match the sizes of
    // these fields in the constructor.
    edtCodigo->setMaxLength(20);
    chkInativo = undc::caixa(tsDados, QStringLiteral("chkInativo"), QStringLiteral("Inativo"), qry, QStringLiteral("inativo"));
    dados->addWidget(chkInativo, 0, 2);
    edtDescricao = campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 1, 0, 3);
    edtDescricao->setMaxLength(50);
    campoTexto(QStringLiteral("edtRazao"), QStringLiteral("Razão"), QStringLiteral("Razao"), 2, 0, 3)->setMaxLength(70);
    edtCNPJ = campoTexto(QStringLiteral("edtCNPJ"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 3);
    // A CNPJ has 14 characters, but 18 when punctuated as in 00.000.000/0000-00. The limit covers
    // the bare form, and the next call deals with the punctuated one.
    edtCNPJ->setMaxLength(14);
    ui_common::aceitaCPFCNPJPontuado(edtCNPJ);
    campoTexto(QStringLiteral("edtInscricao"), QStringLiteral("Inscrição"), QStringLiteral("Inscricao"), 3, 2)->setMaxLength(25);
    campoTexto(QStringLiteral("edtNotaF"), QStringLiteral("Nota Fiscal"), QStringLiteral("NotaF"), 4);
    campoTexto(QStringLiteral("edtEndereco"), QStringLiteral("Endereço"), QStringLiteral("Endereco"), 5, 0, 3)->setMaxLength(55);
    campoTexto(QStringLiteral("edtNumEndereco"), QStringLiteral("Nº"), QStringLiteral("num_endereco"), 6)->setMaxLength(20);
    campoTexto(QStringLiteral("edtComplemento"), QStringLiteral("Complemento"), QStringLiteral("complemento_endereco"), 6, 2)
        ->setMaxLength(70);
    campoTexto(QStringLiteral("edtBairro"), QStringLiteral("Bairro"), QStringLiteral("Bairro"), 7)->setMaxLength(25);
    campoTexto(QStringLiteral("edtCidade"), QStringLiteral("Cidade"), QStringLiteral("Cidade"), 7, 2)->setMaxLength(25);
    campoTexto(QStringLiteral("edtCep"), QStringLiteral("CEP"), QStringLiteral("Cep"), 8)->setMaxLength(9);
    campoTexto(QStringLiteral("edtUF"), QStringLiteral("UF"), QStringLiteral("UF"), 8, 2)->setMaxLength(2);
    campoTexto(QStringLiteral("edtEmail"), QStringLiteral("E-mail"), QStringLiteral("email_unidade"), 9, 0, 3)->setMaxLength(100);
    campoTexto(QStringLiteral("edtFone1"), QStringLiteral("Telefone 1"), QStringLiteral("fone_1"), 10)->setMaxLength(30);
    campoTexto(QStringLiteral("edtFone2"), QStringLiteral("Telefone 2"), QStringLiteral("fone_2"), 10, 2)->setMaxLength(30);
    campoTexto(QStringLiteral("edtPathGed"), QStringLiteral("Caminho do servidor Ged para esta unidade:"),
               QStringLiteral("pathGed"), 11, 0, 3)
        ->setMaxLength(250);
    // The empty row 12 takes the spare height, and columns 1 and 3, which hold the inputs, share
    // the spare width.
    dados->setRowStretch(12, 1);
    dados->setColumnStretch(1, 1);
    dados->setColumnStretch(3, 1);
}

// ---------------------------------------------------------------- panels

void TForm_Und::ligaPaineis()
{
    // The certificate buttons sit on the panel, but their work is done here because it needs the
    // current unit and its edit state.
    ui::conecta(outras->btnCertificado, &QPushButton::clicked, this, [this] { selecionaCertificadoDigital(); });
    ui::conecta(outras->btnCertificadoLocal, &QPushButton::clicked, this, [this] { salvaCertificadoLocal(); });

    connect(assoc->qryAssoc, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { ajustaBotoesDetalhes(); }); });
    // Moving between associations calls this often, but the service combos are refilled only when
    // the municipality has changed.
    connect(assoc->qryAssoc, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { ListarCodigoServico(); }); });
    // The tax codes offered depend on the CNAE, so the combo is refilled when that field of the
    // association changes. Other fields are ignored; a signal without a field is treated as a
    // possible change.
    connect(assoc->qryAssoc, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (f && f->name() != QLatin1String("codigo_cnae_nfse")) return;
        ui::executa(this, [this] {
            CarregaCodigosTributacaoCNAE(assoc->qryAssoc->isActive() ? assoc->qryAssoc->value(QStringLiteral("codigo_cnae_nfse")).toString()
                                                              : QString(),
                                         assoc->cbAssocCTISS);
        });
    });
    ui::conecta(assoc->btnGravarAssoc, &QPushButton::clicked, this, [this] { gravaAssoc(); });
    ui::conecta(assoc->btnApagarAssoc, &QPushButton::clicked, this, [this] {
        if (!assoc->qryAssoc->isActive() || assoc->qryAssoc->isEmpty()) return;
        // No is the default answer, so pressing Enter by habit doesn't delete the association.
        if (!ui::confirm(QStringLiteral("Deseja realmente apagar o registro ?"), undc::kAtencao, ui::PromptKind::Warning, ui::Answer::No))
            return;
        core::ApagaDataSet(*assoc->qryAssoc);
        // Reads the associations again with the same unit and municipality, so the grid shows what
        // the database holds after the delete.
        ListarAssocServico(qry->value(QStringLiteral("Codigo")).toString(), qry->value(QStringLiteral("codigo_municipio")).toString());
    });

    connect(feriados->qryFeriado, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { ajustaBotoesDetalhes(); }); });
    // Opening or emptying the list need not change its state, so the buttons also follow the row
    // reset; the delete button depends on whether there are rows.
    connect(feriados->qryFeriado, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { ajustaBotoesDetalhes(); }); });
    ui::conecta(feriados->btnInserirFeriado, &QPushButton::clicked, this, [this] { insereFeriado(); });
    ui::conecta(feriados->btnGravarFeriado, &QPushButton::clicked, this, [this] { gravaFeriado(); });
    ui::conecta(feriados->btnApagarFeriado, &QPushButton::clicked, this, [this] { apagaFeriado(); });

    ui::conecta(setores->btnVincularSetor, &QPushButton::clicked, this, [this] {
        if (!qry->isActive() || qry->isEmpty()) return;
        ui_common::OrigemVinculo origem;
        origem.tipo = QStringLiteral("Arquivos_Unidade");
        origem.chave = qry->value(QStringLiteral("Codigo")).toString();
        // A dialog that ends without a link leaves everything as it was and skips the new search.
        if (!ui_common::AbreVinculoMovimentacao(this, origem)) return;
        // The code is kept because the search reopens the record set and loses the position;
        // localiza then goes back to the same unit.
        const QString atual = qry->value(QStringLiteral("Codigo")).toString();
        pesquisa();
        localiza(atual);
        // Uses the row reached after the search. If the filter now gives no unit, a null id is
        // passed.
        ListaSetor(qry->isActive() && !qry->isEmpty() ? qry->value(QStringLiteral("PU_ID")) : QVariant());
    });
    ui::conecta(setores->btnApagarSetor, &QPushButton::clicked, this, [this] { apagaSetores(); });
}

// A credential edit: masked, not bound; what is typed replaces the stored
// value at the next save.
QLineEdit* TForm_Und::campoSegredo(QWidget* parent, const QString& campo, const QString& nome)
{
    QLineEdit* e = undc::edit(parent, nome, nullptr, {});
    e->setEchoMode(QLineEdit::Password);
    // Registered by field name, so that mostraSegredos can clear the edit and dadosMudaram can
    // enable it.
    edtsSegredo.insert(campo, e);
    // textEdited is sent for the user's typing and not when the program changes the text.
    // mostraSegredos can therefore clear the edit without recording an empty credential.
    ui::conecta(e, &QLineEdit::textEdited, this, [this, campo](const QString& t) {
        if (!qry->isActive()) return;
        // The first character typed puts the unit in edit state, since an unbound input would not
        // do so by itself.
        if (!qry->isEditing()) qry->edit();
        // Each keystroke replaces the earlier text, so the last one counts. Text deleted down to
        // nothing stays recorded as empty, which antesDeGravar takes as a wish to erase the stored
        // value.
        m_segredosDigitados.insert(campo, t);
    });
    return e;
}

void TForm_Und::restauraLayouts()
{
    // The base restores its own grids first; the sector grid belongs to this screen and is added
    // here.
    CodeRegistryScreen::restauraLayouts();
    ui_common::RestauraLayoutGrid(this, setores->gridSetor);
}

// ---------------------------------------------------------------- lists

void TForm_Und::abreListas()
{
    // Closed before the database is set and then reopened, so each search also rereads the
    // municipalities.
    m_municipios->close();
    m_municipios->setDatabase(core::database());
    m_municipios->open();
    db::Database db = core::database();
    // Both combos begin with an empty item whose data is null, which lets the user choose no CNAE.
    for (QComboBox* c : {outras->cbCNAE, assoc->cbAssocCNAE}) {
        c->clear();
        c->addItem(QString(), QVariant());
    }
    // The item shows code and description, but its data is the code alone: code "10" with
    // "Consultoria" reads "10 - Consultoria" and carries "10".
    for (const CodigoDescricao& cnae : CnaesCadastrados(db))
        for (QComboBox* c : {outras->cbCNAE, assoc->cbAssocCNAE}) c->addItem(cnae.codigo + QStringLiteral(" - ") + cnae.descricao, cnae.codigo);
    // Clearing and refilling a combo moves its selection, so both are shown again for the current
    // row.
    undc::reexibe(outras->cbCNAE);
    undc::reexibe(assoc->cbAssocCNAE);
    // Forces the next call to read the services even if the municipality is the same; otherwise
    // services added since the last search would not appear.
    m_servicosCarregados = false;
    ListarCodigoServico();
}

void TForm_Und::ListarCodigoServico()
{
    // Without a unit the municipality is an empty text, and the services are looked up with that.
    const QString municipio =
        qry->isActive() && !qry->isEmpty() ? qry->value(QStringLiteral("codigo_municipio")).toString().trimmed() : QString();
    // Two units of the same municipality share one list, so moving from one to the other reads
    // nothing. The flag is needed because an empty municipality would otherwise equal the initial
    // text and the list would never be loaded.
    if (m_servicosCarregados && municipio == m_municipioServicos) return;
    m_servicosCarregados = true;
    m_municipioServicos = municipio;
    struct Servico {
        QString chave, codigo, descricao;
    };
    QList<Servico> servicos;
    db::Database db = core::database();
    // The normalised code serves only for sorting; the item shows and carries the code as
    // registered.
    for (const CodigoDescricao& c : ServicosDoMunicipio(db, municipio))
        servicos.append({NormalizaCodigoServico(c.codigo), c.codigo, c.descricao});
    // Keys are compared as text. Services with equal keys keep the order in which they were read,
    // because the sort is stable.
    std::stable_sort(servicos.begin(), servicos.end(), [](const Servico& a, const Servico& b) { return a.chave < b.chave; });
    for (QComboBox* c : {outras->cbTipoServico, assoc->cbAssocServico}) {
        // Clearing and filling a combo sends index changes. Blocked, they can't be mistaken for a
        // choice made by the user while the list is being rebuilt.
        const QSignalBlocker bloqueio(c);
        c->clear();
        c->addItem(QString(), QVariant());
        for (const Servico& s : servicos) c->addItem(s.codigo + QStringLiteral(" - ") + s.descricao, s.codigo);
        undc::reexibe(c);
    }
}

void TForm_Und::CarregaCodigosTributacaoCNAE(const QString& cnae, QComboBox* combo)
{
    combo->clear();
    db::Database db = core::database();
    // The registries:: prefix is needed: without it the name would find this method and not the
    // free function that reads the codes.
    combo->addItems(registries::CarregaCodigosTributacaoCNAE(db, cnae));
    // Qt selects the first item when an empty combo is filled; -1 leaves nothing selected, so no
    // tax code appears chosen by itself.
    combo->setCurrentIndex(-1);
}

void TForm_Und::ListarAssocServico(const QString& unidade, const QString& municipio)
{
    AbreAssociacoesUnidade(assoc->qryAssoc, unidade, municipio);
}

void TForm_Und::ListaSetor(const QVariant& puId)
{
    // The links are found by PU_ID, not by the unit's code; callers pass a null value when there
    // is no current unit.
    AbreSetoresUnidade(setores->qrySetor, puId);
}

void TForm_Und::ListaFeriados()
{
    // While the unit is being edited the list must stay closed, as estadoMudou leaves it.
    if (qry->isEditing()) return;
    // A holiday still being typed is dropped before the list closes, so gravaFeriado calls this
    // method only after a successful save.
    if (feriados->qryFeriado->isEditing()) feriados->qryFeriado->cancel();
    feriados->qryFeriado->close();
    // With no unit the list stays closed, which insereFeriado and apagaFeriado test through
    // isActive.
    if (!qry->isActive() || qry->isEmpty()) return;
    AbreFeriadosUnidade(feriados->qryFeriado, qry->value(QStringLiteral("Codigo")));
}

// ---------------------------------------------------------------- search

void TForm_Und::Abre()
{
    // A search would replace the rows and lose the unsaved edit, so it does nothing until the unit
    // is saved or cancelled.
    if (qry->isEditing()) return;
    // The combos are filled before the units open, because the first current row already needs
    // their items.
    abreListas();
    FiltroUnidades f;
    f.codigo = edtPesqCodigo->text();
    f.notaF = edtPesqNotaF->text();
    f.descricao = edtPesqDescricao->text();
    f.cnpj = edtPesqCNPJ->text();
    f.razao = edtPesqRazao->text();
    f.cidade = edtPesqCidade->text();
    f.uf = edtPesqUF->text();
    f.status = cbStatus->currentText();
    const db::SqlCondition c = CondicaoPesquisaUnidades(f);
    // The record set is closed before its database, command and parameters change, and opened
    // again once all of them are in place.
    qry->close();
    qry->setDatabase(core::database());
    // The company name is tested first, then the description; with neither marked, the order is by
    // code.
    const QString ordem = rbListarRazao->isChecked()       ? QStringLiteral("Razao")
                          : rbListarDescricao->isChecked() ? QStringLiteral("Descricao")
                                                           : QStringLiteral("Codigo");
    qry->setSql(ComandoPesquisaUnidades(c, ordem));
    // Parameters of the previous search are removed first. A search by city followed by one
    // without it would otherwise still carry the old value.
    qry->clearParams();
    const db::Params p = c.params();
    for (auto it = p.cbegin(); it != p.cend(); ++it) qry->setParam(it.key(), it.value());
    qry->open();
    // Called directly as well, so that a search with no result also closes the holidays of the
    // previous unit.
    ListaFeriados();
}

void TForm_Und::pesquisa() { Abre(); }

db::SqlCondition TForm_Und::condicaoStatus() const
{
    return CondicaoStatusUnidade(cbStatus->currentText());
}

// ---------------------------------------------------------------- current unit

void TForm_Und::unidadeMudou()
{
    // The row itself has changed, so the logo and the credential hints are refreshed too; a change
    // of one field goes to dadosMudaram alone.
    dadosMudaram();
    outras->mostraLogomarca();
    mostraSegredos();
    if (!qry->isEditing()) ListaFeriados();
}

void TForm_Und::dadosMudaram()
{
    const bool temUnidade = qry->isActive() && !qry->isEmpty();
    // The detail lists are read again only while browsing. During an edit they keep their rows,
    // since the code and municipality on screen may not be saved yet; without a unit they are
    // closed.
    if (temUnidade && qry->state() == db::DataSetState::Browse) {
        ListarAssocServico(qry->value(QStringLiteral("Codigo")).toString(), qry->value(QStringLiteral("codigo_municipio")).toString());
        ListaSetor(qry->value(QStringLiteral("PU_ID")));
    } else if (!temUnidade) {
        assoc->qryAssoc->close();
        setores->qrySetor->close();
    }
    const QString municipio = temUnidade ? qry->value(QStringLiteral("codigo_municipio")).toString() : QString();
    // The municipality decides the invoice provider, and the provider decides which option groups
    // are shown. With no municipality an empty provider is passed, without asking for one.
    const GruposNFSe g = GruposDoProvedor(municipio.isEmpty() ? QString() : core::RetornaProvedorNFSe(municipio));
    outras->gbNaturezaPadrao->setVisible(g.naturezaPadrao);
    outras->gbNaturezaLista2->setVisible(g.naturezaLista2);
    outras->gbNaturezaSP->setVisible(g.naturezaSP);
    outras->gbNaturezaDSF->setVisible(g.naturezaDSF);
    outras->gbRegimePadrao->setVisible(g.regimePadrao);
    outras->gbRegimeDSF->setVisible(g.regimeDSF);
    outras->gbOptanteSP->setVisible(g.optanteSP);
    outras->gbOptante->setVisible(g.optantePadrao);
    // Both incentive groups have no flag of their own and follow the standard simplified tax
    // option.
    outras->gbIncentivoFiscal->setVisible(g.optantePadrao);
    outras->gbIncentivoCultural->setVisible(g.optantePadrao);
    // The password and the secret phrase are enabled or disabled together, according to the
    // provider.
    for (const char* c : {"nfse_senha_acesso", "nfse_frase_secreta"}) edtsSegredo.value(QLatin1String(c))->setEnabled(g.senhaHabilitada);
    // Depends on the tax regime as well as the provider, which is why a change of
    // nfse_regime_tributacao also leads here.
    const bool semIss = temUnidade && OptanteSemIssAplicavel(qry->value(QStringLiteral("nfse_regime_tributacao")), g);
    outras->chkSociedadeProfSemIss->setVisible(semIss);
    outras->chkSociedadeProfSemIss->setEnabled(semIss);
    // Refilled from the unit's own CNAE; without a unit an empty code is passed.
    CarregaCodigosTributacaoCNAE(temUnidade ? qry->value(QStringLiteral("nfse_codigo_cnae")).toString() : QString(), outras->cbCTISS);
    ListarCodigoServico();
    // A null field converts to 0 and counts as not using the integration, which disables both
    // keys, their labels and the invoice option.
    const bool usaNotazz = temUnidade && qry->value(QStringLiteral("UsaNotazz")).toInt() != 0;
    for (QWidget* w : {static_cast<QWidget*>(edtsSegredo.value(QStringLiteral("API_Key_Notazz"))),
                       static_cast<QWidget*>(edtsSegredo.value(QStringLiteral("API_Key_Notazz_Homolog"))),
                       static_cast<QWidget*>(notazz->lblApiKeyNotazz), static_cast<QWidget*>(notazz->lblApiKeyNotazzHomolog),
                       static_cast<QWidget*>(notazz->chkUsaNFe)})
        w->setEnabled(usaNotazz);
}

// The stored credentials are never shown: an edit is empty, with a hint
// when something is stored; typing replaces the stored value.
void TForm_Und::mostraSegredos()
{
    // In edit state the inputs may hold text not yet saved. Clearing them would hide what
    // antesDeGravar is still going to store, so they are left alone.
    if (qry->state() == db::DataSetState::Edit) return;
    for (auto it = edtsSegredo.cbegin(); it != edtsSegredo.cend(); ++it) {
        // The stored value is tested for being empty and nothing more; its content goes into
        // neither the edit nor the hint. A new unit has nothing stored and shows no hint.
        const bool guardado = qry->state() == db::DataSetState::Browse && !qry->isEmpty() &&
                              !qry->value(it.key()).toString().isEmpty();
        it.value()->clear();
        it.value()->setPlaceholderText(guardado ? QStringLiteral("(gravada - digite para substituir)") : QString());
    }
}

// ---------------------------------------------------------------- save

bool TForm_Und::ConsisteGrupo(const QString& codigo)
{
    // The code edit and antesDeGravar both check through this method, so they apply the same rule
    // to the same table and field.
    return registries::ConsisteGrupo(core::database(), QStringLiteral("Rirod_Unidade"), QStringLiteral("Codigo"), codigo,
                                     qry->isEditing());
}

bool TForm_Und::grava()
{
    // With nothing being edited there is nothing to save, which counts as success.
    if (!qry->isEditing()) return true;
    // Tests the text on screen, before the base starts to save. On failure the result is false,
    // the unit stays in edit state and the tab is changed first so that the focus is visible.
    if (!core::ConfereCPFCNPJCampo(edtCNPJ->text())) {
        pgcPrincipal->setCurrentWidget(tsDados);
        edtCNPJ->setFocus();
        return false;
    }
    return CodeRegistryScreen::grava();
}

void TForm_Und::antesDeGravar(db::RecordSet& r)
{
    // An earlier attempt may have stopped after filling these, without reaching afterPost, so each
    // attempt starts from nothing. m_segredosDigitados is kept, because the typed credentials are
    // still to be saved.
    m_trocouCodigo = false;
    m_alteracoes.clear();
    m_segredosAlterados.clear();
    // Here and below, throwing ui::Abort ends the handler before the row is written; each later
    // step can rely on the checks above it.
    if (!core::PodeAlterarDadosAdm()) throw ui::Abort();
    const QString codigo = r.value(QStringLiteral("Codigo")).toString();
    if (!ConsisteGrupo(codigo)) {
        arvore->setFocus();
        throw ui::Abort();
    }
    if (!ui_common::VerificaCamposObrigatorios(this, &r, undc::kTela)) throw ui::Abort();
    // The code is the key every other table refers to: never saved empty.
    if (codigo.trimmed().isEmpty()) {
        ui::warning(QStringLiteral("O campo \"Código\" é obrigatório."));
        pgcPrincipal->setCurrentWidget(tsDados);
        edtCodigo->setFocus();
        throw ui::Abort();
    }
    if (!ConsisteEmissorNFSe(r)) throw ui::Abort();
    core::TDatam_Ger& dm = core::datamGer();
    // The parameter is read once and used twice: to mark the unit for its own invoices and to
    // decide on the warning below.
    const bool porUnidade = dm.LeParametroLogico(QStringLiteral("UsaNFSePorUnidade"));
    if (porUnidade) {
        db::Database db = core::database();
        MarcaNFSePorUnidade(db, r);
    }
    // Only a notice: the unit is still saved, with its last RPS number, even if the parameter is
    // off.
    if (!r.value(QStringLiteral("nfse_ult_rps")).toString().trimmed().isEmpty() && !porUnidade)
        ui::warning(QStringLiteral("Atenção, o parâmetro \"Utiliza NFSe por Unidade\" não está ativo, as configurações "
                                   "realizadas não terão efeito na emissão da nota."));
    const bool editando = r.state() == db::DataSetState::Edit;
    // Only an existing unit can have its code changed. Going from "01" to "02" asks first, with No
    // as the default, and a refusal stops the whole save.
    if (editando && codigo != codigoInicial) {
        if (!ui::confirm(QStringLiteral("Foi detectada troca do código da unidade!\rSe confirmada, a troca do código será "
                                        "feita em toda a base de dados, e este processo pode ser demorado. \r\rConfirma a "
                                        "alteração do código da unidade?"),
                         {}, ui::PromptKind::Confirmation, ui::Answer::No))
            throw ui::Abort();
        // Just marks the change; the other tables are updated in afterWrite, together with the
        // unit's row.
        m_trocouCodigo = true;
    }
    // Collected before the write and stored by afterWrite. An inserted unit leaves the list empty,
    // so it gets no change entries from here.
    if (editando) m_alteracoes = AlteracoesAuditadas(r);
    for (const CampoSegredo& s : CamposSegredo()) {
        const QString campo = QLatin1String(s.campo);
        // A credential that wasn't typed is skipped and keeps its stored value.
        if (!m_segredosDigitados.contains(campo)) continue;
        const QString digitado = m_segredosDigitados.value(campo);
        // Typed text is sealed before it enters the row, so the plain text never reaches the
        // field. An edit emptied by the user becomes null and erases the stored credential.
        r.setValue(campo, digitado.isEmpty() ? QVariant() : QVariant(crypto::seal(digitado)));
        // For an inserted unit the credential is stored without a change entry.
        if (editando) m_segredosAlterados << QString::fromUtf8(s.rotulo);
    }
}

void TForm_Und::insere()
{
    // append needs an open record set, so a search opens it if necessary.
    if (!qry->isActive()) pesquisa();
    qry->append();
    pgcPrincipal->setCurrentWidget(tsDados);
    edtCodigo->setFocus();
}

void TForm_Und::apaga()
{
    // A unit being edited can't be deleted; the edit must be saved or cancelled first.
    if (!qry->isActive() || qry->isEmpty() || qry->isEditing()) return;
    if (!core::PodeAlterarDadosAdm()) return;
    const QString codigo = qry->value(QStringLiteral("Codigo")).toString();
    db::Database db = core::database();
    // The check for uses comes before the question, so the user isn't asked to confirm a deletion
    // that would be refused. The unit's own tables are passed along as a separate list.
    if (!CodigoLivreParaExclusao(db, QStringLiteral("Rirod_Unidade"), QStringLiteral("Codigo"), codigo, TabelasProprias()))
        return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    try {
        ApagaUnidade(db, codigo);
    } catch (const db::DbError& e) {
        // A database error is shown and the list stays as it was; the new search happens only
        // after a successful delete.
        ui::error(QStringLiteral("Não foi possível apagar a unidade.\rErro: ") + e.text());
        return;
    }
    pesquisa();
}

void TForm_Und::estadoMudou()
{
    CodeRegistryScreen::estadoMudou();
    const bool editando = qry->isEditing();
    // The associations are tied to the saved code and municipality, so their tab is hidden until
    // the edit ends.
    pgcNFSe->setTabVisible(pgcNFSe->indexOf(tsAssocServico), !editando);
    if (editando) {
        // The holidays belong to a saved unit: they come back after the save.
        if (feriados->qryFeriado->isEditing()) feriados->qryFeriado->cancel();
        feriados->qryFeriado->close();
    } else {
        // Once the edit is over, the typed credentials are cleared from the screen and the hints
        // show what is now stored.
        mostraSegredos();
        // Opens the holidays only if they are closed, so a state change that isn't the end of an
        // edit doesn't read them again.
        if (qry->isActive() && !feriados->qryFeriado->isActive()) ListaFeriados();
    }
    const bool temUnidade = qry->isActive() && !qry->isEmpty();
    // The edit state counts too, so the buttons also work while a unit is being inserted.
    for (QPushButton* b : {outras->btnCertificado, outras->btnPathXml, outras->btnLogomarca, outras->btnApagaLogomarca}) b->setEnabled(temUnidade || editando);
    ajustaBotoesDetalhes();
}

void TForm_Und::ajustaBotoesDetalhes()
{
    // Both detail lists follow the same pattern: insert and delete while nothing is being typed,
    // save and cancel while a row is. Delete also needs a row.
    const bool assocEdita = assoc->qryAssoc->isEditing();
    assoc->btnInserirAssoc->setEnabled(assoc->qryAssoc->isActive() && !assocEdita);
    assoc->btnApagarAssoc->setEnabled(assoc->qryAssoc->isActive() && !assocEdita && !assoc->qryAssoc->isEmpty());
    assoc->btnGravarAssoc->setEnabled(assocEdita);
    assoc->btnCancelaAssoc->setEnabled(assocEdita);
    const bool feriadoEdita = feriados->qryFeriado->isEditing();
    // Doesn't ask for an open list, because insereFeriado opens it or explains why it can't.
    feriados->btnInserirFeriado->setEnabled(!feriadoEdita);
    feriados->btnGravarFeriado->setEnabled(feriadoEdita);
    feriados->btnCancelarFeriado->setEnabled(feriadoEdita);
    feriados->btnApagarFeriado->setEnabled(!feriadoEdita && feriados->qryFeriado->isActive() && !feriados->qryFeriado->isEmpty());
}

// ---------------------------------------------------------------- certificate buttons

void TForm_Und::selecionaCertificadoDigital()
{
    // The serial number goes into the unit's row, so the unit is put in edit state before the file
    // is chosen.
    if (qry->isActive() && !qry->isEmpty() && !qry->isEditing()) qry->edit();
    const std::optional<CertificadoEscolhido> c = EscolheCertificadoA1();
    // With no unit on screen the edit never started, so the chosen certificate has nowhere to go.
    if (!c || !qry->isEditing()) return;
    ui::information(QStringLiteral("Certificado selecionado:\rNúmero de série: ") + c->certificado.numeroSerie +
                        QStringLiteral("\rCNPJ: ") + core::FormataCPFCNPJ(c->certificado.cnpj) + QStringLiteral("\rVencimento: ") +
                        c->certificado.vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                    QStringLiteral("Certificado"));
    // Only the serial number enters the unit, and it is stored when the unit is saved.
    qry->setValue(QStringLiteral("nfse_num_certificado"), c->certificado.numeroSerie);
}

void TForm_Und::salvaCertificadoLocal()
{
    if (!qry->isActive() || qry->isEmpty()) return;
    // The unit's code is the key of the local setting. For unit "01" the serial number is kept
    // under "01" and the file path under "01_Arquivo".
    const QString codigo = qry->value(QStringLiteral("Codigo")).toString();
    const QString atual = core::LeConfigLocal(undc::kSecaoCertificado, codigo);
    // Yes removes the present certificate before another is chosen, so a cancel afterwards leaves
    // this machine with none. No keeps it for now, and a new choice confirmed below still replaces
    // it.
    if (!atual.isEmpty() &&
        ui::confirm(QStringLiteral("Já existe um certificado configurado nesta máquina ( ") + atual +
                        QStringLiteral(" ), deseja excluí-lo da máquina ?"),
                    QStringLiteral("Excluir"))) {
        // An empty text means not configured, which is how the test above reads it. Both entries
        // are cleared together so that no path remains without its serial number.
        core::GravaConfigLocal(undc::kSecaoCertificado, codigo, QString());
        core::GravaConfigLocal(undc::kSecaoCertificado, codigo + QStringLiteral("_Arquivo"), QString());
    }
    const std::optional<CertificadoEscolhido> c = EscolheCertificadoA1();
    if (!c) return;
    if (!ui::confirm(QStringLiteral("Deseja salvar as configurações do certificado ") + core::FormataCPFCNPJ(c->certificado.cnpj) +
                         QStringLiteral(" número de série ") + c->certificado.numeroSerie + QStringLiteral(" com vencimento ") +
                         c->certificado.vencimento.toString(QStringLiteral("dd/MM/yyyy")) +
                         QStringLiteral(" na máquina local ?"),
                     QStringLiteral("Certificado")))
        return;
    // Written to the local settings at once, without waiting for the unit to be saved; the
    // password is not among the values.
    core::GravaConfigLocal(undc::kSecaoCertificado, codigo, c->certificado.numeroSerie);
    core::GravaConfigLocal(undc::kSecaoCertificado, codigo + QStringLiteral("_Arquivo"), c->arquivo);
}

// ---------------------------------------------------------------- detail lists

void TForm_Und::gravaAssoc()
{
    if (!assoc->qryAssoc->isEditing()) return;
    core::GravaDataSet(*assoc->qryAssoc, QStringLiteral("Rirod_NFSe_Assoc_Servico"));
    // Reads the list again, so that the grid shows the rows as stored.
    ListarAssocServico(qry->value(QStringLiteral("Codigo")).toString(), qry->value(QStringLiteral("codigo_municipio")).toString());
}

void TForm_Und::insereFeriado()
{
    // During an edit estadoMudou keeps the holidays closed, so the user is asked to save the unit
    // first.
    if (qry->isEditing() && !feriados->qryFeriado->isActive()) {
        ui::information(QStringLiteral("É necessário gravar as edições realizadas na unidade, antes de inserir os feriados."));
        return;
    }
    if (!feriados->qryFeriado->isActive()) ListaFeriados();
    // Still closed after the attempt means that there is no current unit to receive the holiday.
    if (!feriados->qryFeriado->isActive()) return;
    feriados->qryFeriado->append();
    // Ties the new row to the unit by its code, which is also what ListaFeriados searches by.
    feriados->qryFeriado->setValue(QStringLiteral("CodUnidade"), qry->value(QStringLiteral("Codigo")));
    feriados->edtDataFeriado->setFocus();
}

void TForm_Und::gravaFeriado()
{
    if (!feriados->qryFeriado->isEditing()) return;
    // A failure, such as a date the database refuses, is shown by the handler and makes the result
    // false.
    const bool ok = core::SalvaDataSet(*feriados->qryFeriado, QStringLiteral("rirod_FeriadosUnidade"), true, [](const std::exception& e) {
        ui::error(QStringLiteral("Não foi possível cadastrar este feriado.\rErro: ") + QString::fromUtf8(e.what()));
    });
    // Reloads only after success, because ListaFeriados would cancel the row that the user may
    // still want to correct.
    if (ok) ListaFeriados();
}

void TForm_Und::apagaFeriado()
{
    if (qry->isEditing() && !feriados->qryFeriado->isActive()) {
        ui::information(QStringLiteral("É necessário gravar as edições realizadas na unidade, antes de apagar o feriado."));
        return;
    }
    // Also covers the case without a unit, where the list is closed and there is nothing to
    // delete.
    if (!feriados->qryFeriado->isActive() || feriados->qryFeriado->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    core::ApagaDataSet(*feriados->qryFeriado);
}

void TForm_Und::apagaSetores()
{
    // The ids are read before the deletion, since the reload that follows it loses the selection.
    QVariantList ids;
    // The grid may show rows in another order than the record set, so each selected row is
    // translated to its source row before the id is read.
    if (setores->qrySetor->isActive() && setores->gridSetor->view()->selectionModel())
        for (const QModelIndex& i : setores->gridSetor->view()->selectionModel()->selectedRows())
            ids << setores->qrySetor->valueAt(i.data(ui_common::GridModel::SourceRowRole).toInt(), QStringLiteral("Id_Unidade_Setor_Assoc"));
    // Kept by value for the reload after the deletion; null if there is no current unit.
    const QVariant unidade = qry->isActive() && !qry->isEmpty() ? qry->value(QStringLiteral("PU_ID")) : QVariant();
    ui_common::ExcluiRegistrosGrid(setores->gridSetor, QStringLiteral("Id_Unidade_Setor_Assoc"), QStringLiteral("Rirod_Unidade_Setor_Assoc"),
                                   [this, unidade] { ListaSetor(unidade); });
    db::Database db = core::database();
    // Records a deletion only for links that no longer exist. If three were selected and one is
    // still in the table, two entries are written; if the user gave up, none.
    for (const QVariant& id : ids) {
        if (!VinculoSetorUnidadeExiste(db, id))
            core::GravaSeg(QStringLiteral("TQrySetorCusto"), QStringLiteral("Excluir"), QStringLiteral("Id_Unidade_Setor_Assoc"),
                           id.toString(), QString());
    }
}

// ---------------------------------------------------------------- listing

void TForm_Und::imprime()
{
    // The number pairs place the columns with a gap of 2 between them: 0 and 70 end at 70, the
    // next starts at 72 and ends at 102, and the last goes from 104 to 190.
    listagem(QStringLiteral("Listagem de Unidades"), QStringLiteral("RELATÓRIO DE UNIDADE \\ FILIAL"),
             {{QStringLiteral("Descrição"), QStringLiteral("Descricao"), 0, 70, false, {}},
              {QStringLiteral("Código"), QStringLiteral("Codigo"), 72, 30, false, {}},
              {QStringLiteral("Razão"), QStringLiteral("Razao"), 104, 86, false, {}}},
             true);
}

} // namespace lavrix::registries
