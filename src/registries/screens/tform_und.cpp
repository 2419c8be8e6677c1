#include "registries/screens/tform_und.h"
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

namespace {

const QString kTela = QStringLiteral("Cadastros\\Listagem de Unidades");
const QString kAtencao = QStringLiteral("** ATENÇÃO **");
const QString kSecaoCertificado = QStringLiteral("CertificadoLocal");

using Itens = TabelaNfse;

const Itens& kNaturezaPadrao = NaturezaOperacaoPadrao();
const Itens& kNaturezaLista2 = NaturezaOperacaoLista2();
const Itens& kNaturezaSP = NaturezaOperacaoSaoPaulo();
const Itens& kNaturezaDSF = NaturezaOperacaoIssdsf();
const Itens& kRegimePadrao = RegimeTributacaoPadrao();
const Itens& kRegimeDSF = RegimeTributacaoIssdsf();
const Itens& kOptanteSP = OptanteSimplesSaoPaulo();
const Itens kSimNao{{1, "Sim"}, {2, "Não"}};
const Itens kTipoRps{{1, "RPS -Recibo Provisório de Serviços"}, {2, "RPS - Nota Fiscal Conjugada (mista)"}, {3, "Cupom"}};

QLabel* rotulo(QWidget* parent, const QString& texto, const QString& nome = {})
{
    auto* l = new QLabel(texto, parent);
    if (!nome.isEmpty()) l->setObjectName(nome);
    return l;
}

QLineEdit* edit(QWidget* parent, const QString& nome, db::RecordSet* rs, const QString& campo, int tamanho = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nome);
    if (tamanho > 0) e->setMaxLength(tamanho);
    if (rs) db::bindEdit(e, rs, campo);
    return e;
}

QCheckBox* caixa(QWidget* parent, const QString& nome, const QString& texto, db::RecordSet* rs, const QString& campo)
{
    auto* c = new QCheckBox(texto, parent);
    c->setObjectName(nome);
    db::bindCheckBox(c, rs, campo, 1, 0);
    return c;
}

QComboBox* combo(QWidget* parent, const QString& nome, const Itens& itens, db::RecordSet* rs, const QString& campo)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nome);
    for (const auto& [valor, texto] : itens) c->addItem(QString::fromUtf8(texto), valor);
    db::bindComboBox(c, rs, campo);
    return c;
}

// A titled group holding one drop-down over a column.
QGroupBox* grupo(QWidget* parent, const QString& nome, const QString& titulo, QComboBox* c)
{
    auto* g = new QGroupBox(titulo, parent);
    g->setObjectName(nome);
    auto* l = new QVBoxLayout(g);
    c->setParent(g);
    l->addWidget(c);
    return g;
}

QTableView* tabela(QWidget* parent, const QString& nome, db::RecordSet* rs, const QStringList& colunas)
{
    auto* t = new QTableView(parent);
    t->setObjectName(nome);
    db::bindView(t, rs, colunas);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    return t;
}

// A left-aligned row of push buttons, each stored where the screen keeps it.
struct Botao {
    QPushButton** alvo;
    const char* nome;
    const char* texto;
};
QHBoxLayout* linhaBotoes(QWidget* parent, std::initializer_list<Botao> botoes)
{
    auto* linha = new QHBoxLayout;
    for (const Botao& b : botoes) {
        *b.alvo = criaBotao(parent, QLatin1String(b.nome), QString::fromUtf8(b.texto));
        linha->addWidget(*b.alvo);
    }
    linha->addStretch(1);
    return linha;
}

// Refills a bound drop-down's items and shows the field again.
void reexibe(QComboBox* c)
{
    if (db::FieldLink* l = db::FieldLink::of(c)) l->refresh();
}

} // namespace

// ---------------------------------------------------------------- certificate

std::optional<CertificadoEscolhido> EscolheCertificadoA1()
{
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
    return CertificadoEscolhido{*c, arquivo, *senha};
}

// ---------------------------------------------------------------- unit screen

TForm_Und::TForm_Und(QWidget* parent)
    : CodeRegistryScreen(QStringLiteral("Form_Und"), QStringLiteral("Rirod_Unidade"), {QStringLiteral("Codigo")}, parent)
{
    setWindowTitle(kTela);
    resize(940, 720);
    pgcPrincipal->setTabText(1, QStringLiteral("Unidade"));
    chkFrenteVerso->setText(QStringLiteral("Imprime Frente/Verso?"));

    qry->addField(QStringLiteral("PU_ID"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    qry->addField(QStringLiteral("Codigo"), db::ColumnType::Text, 20).setDisplayLabel(QStringLiteral("Código")).setRequired(true);
    qry->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Descrição"));
    qry->addField(QStringLiteral("Razao"), db::ColumnType::Text, 70).setDisplayLabel(QStringLiteral("Razão social"));
    qry->addField(QStringLiteral("inativo"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Inativo"));
    qry->addField(QStringLiteral("NotaF"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("0"));
    for (const char* c : {"usar_aliquota_unidade", "destaque_impostos", "IBPTAtivo", "usar_rps_automatico", "nfse_tipo_rps",
                          "nfse_natureza_operacao", "nfse_regime_tributacao", "nfse_optante_simples",
                          "nfse_incentivo_fiscal", "nfse_incentivo_cultural", "SociedadeProfSemIss", "nfse_gerar_log_xml",
                          "AlteraTLS", "UsaNotazz", "UsaNFe"})
        qry->addField(QLatin1String(c), db::ColumnType::Integer).setVisible(false);
    for (const char* t : {"iss", "irrf", "csll", "cofins", "pis", "inss"}) {
        qry->addField(QStringLiteral("aliquota_%1").arg(QLatin1String(t)), db::ColumnType::Real).setVisible(false);
        qry->addField(QStringLiteral("aliquota_%1_padrao").arg(QLatin1String(t)), db::ColumnType::Real).setVisible(false);
    }
    for (const char* t : {"ISS", "IRRF", "CSLL", "COFINS", "PIS", "INSS"})
        qry->addField(QStringLiteral("CliExtrAliqt%1Padrao").arg(QLatin1String(t)), db::ColumnType::Real).setVisible(false);
    qry->addField(QStringLiteral("IBPTPercentual"), db::ColumnType::Real).setVisible(false);
    for (const CampoSegredo& s : CamposSegredo()) qry->addField(QLatin1String(s.campo), db::ColumnType::Text).setVisible(false);
    qry->onNewRecord = [](db::RecordSet& r) { r.setValue(QStringLiteral("inativo"), 0); };
    qry->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
    // The audit rows and the changed code go with the row, in its transaction.
    qry->afterWrite = [this](db::RecordSet& r) {
        if (m_trocouCodigo) {
            db::Database db = r.database();
            TG_TROCA_CODIGO_UNIDADE(db, codigoInicial, r.value(QStringLiteral("Codigo")).toString());
        }
        for (const AlteracaoUnidade& a : m_alteracoes)
            core::GravaSeg(QStringLiteral("TUnidade"), QStringLiteral("Altera"), a.rotulo, a.anterior, a.novo);
        for (const QString& rotuloSegredo : m_segredosAlterados)
            core::GravaSeg(QStringLiteral("TUnidade"), QStringLiteral("Altera"), rotuloSegredo, QString(),
                           r.value(QStringLiteral("Codigo")).toString());
    };
    qry->afterPost = [this](db::RecordSet&) {
        m_trocouCodigo = false;
        m_alteracoes.clear();
        m_segredosAlterados.clear();
        m_segredosDigitados.clear();
        codigoInicial = qry->value(QStringLiteral("Codigo")).toString();
        if (db::RecordSet* u = core::datamGer().lookup(QStringLiteral("QryUnidade")); u && u->isActive()) u->refresh();
    };
    qry->afterCancel = [this](db::RecordSet&) { m_segredosDigitados.clear(); };

    m_municipios = new db::RecordSet(this);
    m_municipios->setObjectName(QStringLiteral("qryMunicipio"));
    m_municipios->setReadOnly(true);
    m_municipios->setSql(QStringLiteral("SELECT codigo, nome FROM Rirod_Municipio_ibge WHERE nfse_integrada = 1 ORDER BY nome"));

    criaPesquisa();
    criaUnidade();
    tsNFSe = new QWidget;
    tsNFSe->setObjectName(QStringLiteral("tsNFSe"));
    pgcPrincipal->addTab(tsNFSe, QStringLiteral("NFS-e"));
    pgcNFSe = new QTabWidget(tsNFSe);
    pgcNFSe->setObjectName(QStringLiteral("pgcNFSe"));
    (new QVBoxLayout(tsNFSe))->addWidget(pgcNFSe);
    criaAliquotas();
    criaOutrasConfig();
    criaAssociacoes();
    criaNotazz();
    criaFeriados();
    criaSetores();

    using ui_common::ValueType;
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Codigo"), ValueType::Text, QStringLiteral("Código"), 110, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Descricao"), ValueType::Text, QStringLiteral("Descrição"), 260, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Razao"), ValueType::Text, QStringLiteral("Razão social"), 300, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("inativo"), ValueType::Boolean, QStringLiteral("Inativo"), 60,
                                      QStringLiteral("C"), 0);
    ui_common::bindCodeTree(arvore, qry, QStringLiteral("Codigo"));
    arvore->setMaximumHeight(200);

    connect(qry, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { unidadeMudou(); }); });
    connect(qry, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { unidadeMudou(); }); });
    connect(qry, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        ui::executa(this, [this] { mostraAliquotasExterior(); });
        if (f && f->name() != QLatin1String("codigo_municipio") && f->name() != QLatin1String("nfse_regime_tributacao") &&
            f->name() != QLatin1String("nfse_codigo_cnae") && f->name() != QLatin1String("UsaNotazz"))
            return;
        ui::executa(this, [this] { dadosMudaram(); });
    });
    ui::conecta(edtCodigo, &QLineEdit::editingFinished, this, [this] {
        if (qry->isEditing() && !ConsisteGrupo(qry->value(QStringLiteral("Codigo")).toString())) arvore->setFocus();
    });
    ui::conecta(edtCNPJ, &QLineEdit::editingFinished, this, [this] {
        if (qry->isEditing() && !core::ConfereCPFCNPJCampo(edtCNPJ->text())) edtCNPJ->setFocus();
    });

    pesquisa();
    estadoMudou();
    ui_common::AplicaRegrasTela(this);
}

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
    lp->setRowStretch(3, 0);
    edtPesqNotaF = edit(tsPesquisa, QStringLiteral("edtPesqNotaF"), nullptr, {});
    edtPesqCNPJ = edit(tsPesquisa, QStringLiteral("edtPesqCNPJ"), nullptr, {}, 14);
    edtPesqRazao = edit(tsPesquisa, QStringLiteral("edtPesqRazao"), nullptr, {});
    edtPesqCidade = edit(tsPesquisa, QStringLiteral("edtPesqCidade"), nullptr, {});
    edtPesqUF = edit(tsPesquisa, QStringLiteral("edtPesqUF"), nullptr, {}, 2);
    lp->addWidget(rotulo(tsPesquisa, QStringLiteral("Nota Fiscal")), 3, 0);
    lp->addWidget(edtPesqNotaF, 3, 1);
    lp->addWidget(rotulo(tsPesquisa, QStringLiteral("CNPJ")), 3, 2);
    lp->addWidget(edtPesqCNPJ, 3, 3);
    lp->addWidget(rotulo(tsPesquisa, QStringLiteral("Razão")), 4, 0);
    lp->addWidget(edtPesqRazao, 4, 1, 1, 3);
    lp->addWidget(rotulo(tsPesquisa, QStringLiteral("Cidade")), 5, 0);
    lp->addWidget(edtPesqCidade, 5, 1);
    lp->addWidget(rotulo(tsPesquisa, QStringLiteral("UF")), 5, 2);
    lp->addWidget(edtPesqUF, 5, 3);
    lp->setRowStretch(6, 1);
    auto* listar = tsPesquisa->findChild<QGroupBox*>(QStringLiteral("rgListarPor"));
    listar->setTitle(QStringLiteral("Listar por..."));
    rbListarRazao = new QRadioButton(QStringLiteral("Razão Social"), listar);
    rbListarRazao->setObjectName(QStringLiteral("rbListarRazao"));
    listar->layout()->addWidget(rbListarRazao);
    btnProcurar->setText(QStringLiteral("&Procura"));
}

void TForm_Und::criaUnidade()
{
    edtCodigo = campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0);
    edtCodigo->setMaxLength(20);
    chkInativo = caixa(tsDados, QStringLiteral("chkInativo"), QStringLiteral("Inativo"), qry, QStringLiteral("inativo"));
    dados->addWidget(chkInativo, 0, 2);
    edtDescricao = campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 1, 0, 3);
    edtDescricao->setMaxLength(50);
    campoTexto(QStringLiteral("edtRazao"), QStringLiteral("Razão"), QStringLiteral("Razao"), 2, 0, 3)->setMaxLength(70);
    edtCNPJ = campoTexto(QStringLiteral("edtCNPJ"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 3);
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
    dados->setRowStretch(12, 1);
    dados->setColumnStretch(1, 1);
    dados->setColumnStretch(3, 1);
}

void TForm_Und::criaAliquotas()
{
    tsAliquotas = new QWidget;
    tsAliquotas->setObjectName(QStringLiteral("tsAliquotas"));
    pgcNFSe->addTab(tsAliquotas, QStringLiteral("Alíquotas e Sócios"));
    auto* l = new QGridLayout(tsAliquotas);
    const QStringList impostos{QStringLiteral("ISS"), QStringLiteral("IRRF"), QStringLiteral("CSLL"),
                               QStringLiteral("COFINS"), QStringLiteral("PIS"), QStringLiteral("INSS")};
    for (int i = 0; i < impostos.size(); ++i) l->addWidget(rotulo(tsAliquotas, impostos[i] + QStringLiteral(" (%)")), 0, i + 1);
    const QStringList linhas{QStringLiteral("Alíquota Retenções  :"), QStringLiteral(" Alíquota Impostos :"),
                             QStringLiteral(" Alíquota Impostos Cliente Exterior:")};
    for (int linha = 0; linha < 3; ++linha) {
        l->addWidget(rotulo(tsAliquotas, linhas[linha]), linha + 1, 0);
        for (int i = 0; i < impostos.size(); ++i) {
            const QString t = impostos[i];
            const QString campo = linha == 0   ? QStringLiteral("aliquota_") + t.toLower()
                                  : linha == 1 ? QStringLiteral("aliquota_") + t.toLower() + QStringLiteral("_padrao")
                                               : QStringLiteral("CliExtrAliqt%1Padrao").arg(t);
            // The foreign-client rates check what is typed when the edit is
            // left: a text that is no number keeps the former value.
            QLineEdit* e = edit(tsAliquotas, QStringLiteral("edt") + campo, linha == 2 ? nullptr : qry, campo);
            l->addWidget(e, linha + 1, i + 1);
            if (linha == 2) {
                e->setProperty("campo", campo);
                edtsAliquotaExterior << e;
            }
        }
    }
    l->addWidget(caixa(tsAliquotas, QStringLiteral("chkUsarAliquotaUnidade"),
                       QStringLiteral("Usar essas alíquotas para cálculo de CPR e NFSe"), qry,
                       QStringLiteral("usar_aliquota_unidade")),
                 4, 0, 1, 4);
    l->addWidget(caixa(tsAliquotas, QStringLiteral("chkDestaqueImpostos"), QStringLiteral("Destacar impostos na NFSe"), qry,
                       QStringLiteral("destaque_impostos")),
                 4, 4, 1, 3);
    auto* ibpt = new QGroupBox(QStringLiteral(" Tributo - IBPT "), tsAliquotas);
    ibpt->setObjectName(QStringLiteral("gbIBPT"));
    auto* li = new QGridLayout(ibpt);
    li->addWidget(caixa(ibpt, QStringLiteral("chkIBPTAtivo"), QStringLiteral("Ativo"), qry, QStringLiteral("IBPTAtivo")), 0, 0);
    li->addWidget(rotulo(ibpt, QStringLiteral("Percentual (%)")), 0, 1);
    li->addWidget(edit(ibpt, QStringLiteral("edtIBPTPercentual"), qry, QStringLiteral("IBPTPercentual")), 0, 2);
    li->addWidget(rotulo(ibpt, QStringLiteral("Mensagem")), 1, 0);
    li->addWidget(edit(ibpt, QStringLiteral("edtIBPTMensagem"), qry, QStringLiteral("IBPTMensagem"), 200), 1, 1, 1, 2);
    l->addWidget(ibpt, 5, 0, 1, 7);
    l->addWidget(rotulo(tsAliquotas, QStringLiteral("Informe os sócios desta Unidade, para geração da NFS-e")), 6, 0, 1, 7);
    auto* socios = new QPlainTextEdit(tsAliquotas);
    socios->setObjectName(QStringLiteral("memoSocios"));
    db::bindMemo(socios, qry, QStringLiteral("Rps_Socios"));
    l->addWidget(socios, 7, 0, 1, 7);
    l->setRowStretch(7, 1);

    for (QLineEdit* e : edtsAliquotaExterior)
        ui::conecta(e, &QLineEdit::editingFinished, this, [this, e] {
            if (!qry->isActive() || (qry->isEmpty() && !qry->isEditing())) return;
            const QString campo = e->property("campo").toString();
            const QString t = e->text().trimmed();
            const std::optional<Currency> lido = t.isEmpty() ? std::optional<Currency>(Currency()) : Currency::parseBr(t);
            const bool ok = lido.has_value();
            const double v = ok ? lido->toDouble() : 0.0;
            if (!ok) {
                ui::information(QStringLiteral("Caracterer inválido, favor informar somente números válidos."));
                mostraAliquotasExterior();
                return;
            }
            const QVariant novo = t.isEmpty() ? QVariant() : QVariant(v);
            const QVariant atual = qry->value(campo);
            if (novo.isNull() == atual.isNull() && (novo.isNull() || qFuzzyCompare(1.0 + v, 1.0 + atual.toDouble()))) return;
            if (!qry->isEditing()) qry->edit();
            qry->setValue(campo, novo);
        });
}

void TForm_Und::mostraAliquotasExterior()
{
    const bool temUnidade = qry->isActive() && (!qry->isEmpty() || qry->isEditing());
    for (QLineEdit* e : edtsAliquotaExterior) {
        const QVariant v = temUnidade ? qry->value(e->property("campo").toString()) : QVariant();
        e->setText(v.isNull() ? QString() : Currency::fromVariant(v).toBr(2));
    }
}

void TForm_Und::criaOutrasConfig()
{
    tsOutrasConfig = new QWidget;
    tsOutrasConfig->setObjectName(QStringLiteral("tsOutrasConfig"));
    pgcNFSe->addTab(tsOutrasConfig, QStringLiteral("Outras Configurações"));
    auto* l = new QGridLayout(tsOutrasConfig);
    QWidget* p = tsOutrasConfig;
    chkUsarRpsAutomatico = caixa(p, QStringLiteral("chkUsarRpsAutomatico"),
                                 QStringLiteral("Usar os dados desta unidade automaticamente"), qry,
                                 QStringLiteral("usar_rps_automatico"));
    l->addWidget(chkUsarRpsAutomatico, 0, 0, 1, 2);
    l->addWidget(rotulo(p, QStringLiteral("Código do município")), 1, 0);
    cbMunicipio = new QComboBox(p);
    cbMunicipio->setObjectName(QStringLiteral("cbMunicipio"));
    db::bindLookupCombo(cbMunicipio, qry, QStringLiteral("codigo_municipio"), m_municipios, QStringLiteral("codigo"),
                        QStringLiteral("nome"));
    l->addWidget(cbMunicipio, 1, 1);
    l->addWidget(rotulo(p, QStringLiteral("Inscrição Municipal")), 1, 2);
    edtInscricaoM = edit(p, QStringLiteral("edtInscricaoM"), qry, QStringLiteral("inscricaom"), 20);
    l->addWidget(edtInscricaoM, 1, 3);
    l->addWidget(rotulo(p, QStringLiteral("Último RPS")), 2, 0);
    edtUltRps = edit(p, QStringLiteral("edtUltRps"), qry, QStringLiteral("nfse_ult_rps"), 50);
    edtUltRps->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtUltRps));
    l->addWidget(edtUltRps, 2, 1);
    l->addWidget(rotulo(p, QStringLiteral("Último Lote")), 2, 2);
    l->addWidget(edit(p, QStringLiteral("edtUltLote"), qry, QStringLiteral("nfse_ult_lote"), 50), 2, 3);
    l->addWidget(rotulo(p, QStringLiteral("E-mail NFSe Prestador")), 3, 0);
    l->addWidget(edit(p, QStringLiteral("edtEmailPrestador"), qry, QStringLiteral("nfse_email_prestador"), 50), 3, 1);
    l->addWidget(rotulo(p, QStringLiteral("Série NF")), 3, 2);
    QLineEdit* serie = edit(p, QStringLiteral("edtSerie"), qry, QStringLiteral("nfse_Serie"), 5);
    ui::conecta(serie, &QLineEdit::textEdited, this, [serie](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = serie->cursorPosition();
            serie->setText(t.toUpper());
            serie->setCursorPosition(pos);
        }
    });
    l->addWidget(serie, 3, 3);

    l->addWidget(rotulo(p, QStringLiteral("Caminho XML :")), 4, 0);
    edtPathXml = edit(p, QStringLiteral("edtPathXml"), qry, QStringLiteral("nfse_path_xml"), 255);
    btnPathXml = criaBotao(p, QStringLiteral("btnPathXml"), QStringLiteral("..."));
    auto* lx = new QHBoxLayout;
    lx->addWidget(edtPathXml, 1);
    lx->addWidget(btnPathXml);
    l->addLayout(lx, 4, 1, 1, 3);

    auto segredo = [this, p](const QString& campo, const QString& nome) { return campoSegredo(p, campo, nome); };
    l->addWidget(rotulo(p, QStringLiteral("Senha de acesso : "), QStringLiteral("lblSenhaAcesso")), 5, 0);
    l->addWidget(segredo(QStringLiteral("nfse_senha_acesso"), QStringLiteral("edtSenhaAcesso")), 5, 1);
    l->addWidget(rotulo(p, QStringLiteral("Frase de Secreta"), QStringLiteral("lblFraseSecreta")), 5, 2);
    l->addWidget(segredo(QStringLiteral("nfse_frase_secreta"), QStringLiteral("edtFraseSecreta")), 5, 3);
    l->addWidget(rotulo(p, QStringLiteral("Nº Certificado Dígital")), 6, 0);
    edtNumCertificado = edit(p, QStringLiteral("edtNumCertificado"), qry, QStringLiteral("nfse_num_certificado"), 200);
    l->addWidget(edtNumCertificado, 6, 1);
    l->addWidget(rotulo(p, QStringLiteral("Senha Certificado ( A1 )")), 6, 2);
    l->addWidget(segredo(QStringLiteral("nfse_num_certificado_senha"), QStringLiteral("edtSenhaCertificado")), 6, 3);
    btnCertificado = criaBotao(p, QStringLiteral("btnCertificado"), QStringLiteral("Selecionar Certificado Dígital"));
    btnCertificadoLocal =
        criaBotao(p, QStringLiteral("btnCertificadoLocal"), QStringLiteral("Salvar número do certificado na máquina local"));
    auto* lc = new QHBoxLayout;
    lc->addWidget(btnCertificado);
    lc->addWidget(btnCertificadoLocal);
    lc->addStretch(1);
    l->addLayout(lc, 7, 0, 1, 4);

    l->addWidget(rotulo(p, QStringLiteral("Tipo Serviço")), 8, 0);
    cbTipoServico = new QComboBox(p);
    cbTipoServico->setObjectName(QStringLiteral("cbTipoServico"));
    db::bindComboBox(cbTipoServico, qry, QStringLiteral("nfse_tipo_servico"));
    l->addWidget(cbTipoServico, 8, 1, 1, 3);
    l->addWidget(rotulo(p, QStringLiteral("CNAE")), 9, 0);
    cbCNAE = new QComboBox(p);
    cbCNAE->setObjectName(QStringLiteral("cbCNAE"));
    db::bindComboBox(cbCNAE, qry, QStringLiteral("nfse_codigo_cnae"));
    l->addWidget(cbCNAE, 9, 1, 1, 3);
    l->addWidget(rotulo(p, QStringLiteral("Tributação do município ( CTISS )")), 10, 0);
    cbCTISS = new QComboBox(p);
    cbCTISS->setObjectName(QStringLiteral("cbCTISS"));
    l->addWidget(cbCTISS, 10, 1);
    l->addWidget(edit(p, QStringLiteral("edtTributacao"), qry, QStringLiteral("nfse_tributacao"), 50), 10, 2, 1, 2);
    ui::conecta(cbCTISS, &QComboBox::activated, this, [this](int i) {
        if (!qry->isActive() || i < 0) return;
        if (!qry->isEditing()) qry->edit();
        qry->setValue(QStringLiteral("nfse_tributacao"), cbCTISS->itemText(i));
    });

    gbNaturezaPadrao = grupo(p, QStringLiteral("gbNaturezaPadrao"), QStringLiteral(" Natureza da Operação "),
                             combo(p, QStringLiteral("cbNaturezaPadrao"), kNaturezaPadrao, qry, QStringLiteral("nfse_natureza_operacao")));
    gbNaturezaLista2 = grupo(p, QStringLiteral("gbNaturezaLista2"), QStringLiteral(" Natureza da Operação "),
                             combo(p, QStringLiteral("cbNaturezaLista2"), kNaturezaLista2, qry, QStringLiteral("nfse_natureza_operacao")));
    gbNaturezaSP = grupo(p, QStringLiteral("gbNaturezaSP"), QStringLiteral(" Natureza da Operação "),
                         combo(p, QStringLiteral("cbNaturezaSP"), kNaturezaSP, qry, QStringLiteral("nfse_natureza_operacao")));
    gbNaturezaDSF = grupo(p, QStringLiteral("gbNaturezaDSF"), QStringLiteral(" Natureza da Operação "),
                          combo(p, QStringLiteral("cbNaturezaDSF"), kNaturezaDSF, qry, QStringLiteral("nfse_natureza_operacao")));
    cbRegimePadrao = combo(p, QStringLiteral("cbRegimePadrao"), kRegimePadrao, qry, QStringLiteral("nfse_regime_tributacao"));
    gbRegimePadrao = grupo(p, QStringLiteral("gbRegimePadrao"), QStringLiteral("Regime Especial de Tributação"), cbRegimePadrao);
    gbRegimeDSF = grupo(p, QStringLiteral("gbRegimeDSF"), QStringLiteral("Regime Especial de Tributação"),
                        combo(p, QStringLiteral("cbRegimeDSF"), kRegimeDSF, qry, QStringLiteral("nfse_regime_tributacao")));
    gbOptante = grupo(p, QStringLiteral("gbOptante"), QStringLiteral(" Optante pelo Simples "),
                      combo(p, QStringLiteral("cbOptante"), kSimNao, qry, QStringLiteral("nfse_optante_simples")));
    gbOptanteSP = grupo(p, QStringLiteral("gbOptanteSP"), QStringLiteral(" Optante pelo Simples "),
                        combo(p, QStringLiteral("cbOptanteSP"), kOptanteSP, qry, QStringLiteral("nfse_optante_simples")));
    gbIncentivoFiscal = grupo(p, QStringLiteral("gbIncentivoFiscal"), QStringLiteral(" Incentivo Fiscal "),
                              combo(p, QStringLiteral("cbIncentivoFiscal"), kSimNao, qry, QStringLiteral("nfse_incentivo_fiscal")));
    gbIncentivoCultural = grupo(p, QStringLiteral("gbIncentivoCultural"), QStringLiteral(" Incentivo Cultural"),
                                combo(p, QStringLiteral("cbIncentivoCultural"), kSimNao, qry, QStringLiteral("nfse_incentivo_cultural")));
    QGroupBox* tipo = grupo(p, QStringLiteral("gbTipoRps"), QStringLiteral(" Tipo "),
                            combo(p, QStringLiteral("cbTipoRps"), kTipoRps, qry, QStringLiteral("nfse_tipo_rps")));
    auto* lg = new QGridLayout;
    lg->addWidget(tipo, 0, 0);
    for (QGroupBox* g : {gbNaturezaPadrao, gbNaturezaLista2, gbNaturezaSP, gbNaturezaDSF}) lg->addWidget(g, 0, 1);
    for (QGroupBox* g : {gbRegimePadrao, gbRegimeDSF}) lg->addWidget(g, 1, 0);
    chkSociedadeProfSemIss = caixa(p, QStringLiteral("chkSociedadeProfSemIss"), QStringLiteral("Optante por S/ ISS"), qry,
                                   QStringLiteral("SociedadeProfSemIss"));
    lg->addWidget(chkSociedadeProfSemIss, 1, 1);
    lg->addWidget(gbOptante, 2, 0);
    lg->addWidget(gbOptanteSP, 2, 0);
    lg->addWidget(gbIncentivoFiscal, 2, 1);
    lg->addWidget(gbIncentivoCultural, 3, 0);
    auto* opcoes = new QVBoxLayout;
    opcoes->addWidget(caixa(p, QStringLiteral("chkGerarLogXml"), QStringLiteral("Gerar log XML"), qry,
                            QStringLiteral("nfse_gerar_log_xml")));
    opcoes->addWidget(caixa(p, QStringLiteral("chkAlteraTLS"), QStringLiteral("Permite alterar TLS da máquina"), qry,
                            QStringLiteral("AlteraTLS")));
    lg->addLayout(opcoes, 3, 1);
    l->addLayout(lg, 11, 0, 1, 4);
    chkSociedadeProfSemIss->setEnabled(false);
    chkSociedadeProfSemIss->setVisible(false);
    ui::conecta(cbRegimePadrao, &QComboBox::activated, this, [this](int i) {
        if (!qry->isEditing()) return;
        const bool tres = cbRegimePadrao->itemData(i).toInt() == 3;
        chkSociedadeProfSemIss->setEnabled(tres);
        if (!tres) qry->setValue(QStringLiteral("SociedadeProfSemIss"), 0);
    });

    auto* logo = new QGroupBox(QStringLiteral("Arquivo com a logomarca a ser impressa na NFS-e"), p);
    logo->setObjectName(QStringLiteral("gbLogomarca"));
    auto* ll = new QGridLayout(logo);
    edtLogomarca = edit(logo, QStringLiteral("edtLogomarca"), qry, QStringLiteral("rps_Logomarca"), 250);
    edtLogomarca->setReadOnly(true);
    btnLogomarca = criaBotao(logo, QStringLiteral("btnLogomarca"), QStringLiteral("..."));
    btnApagaLogomarca = criaBotao(logo, QStringLiteral("btnApagaLogomarca"), QStringLiteral("Apagar logomarca"));
    imgLogomarca = new QLabel(logo);
    imgLogomarca->setObjectName(QStringLiteral("imgLogomarca"));
    imgLogomarca->setFixedSize(161, 75);
    imgLogomarca->setFrameShape(QFrame::Box);
    ll->addWidget(edtLogomarca, 0, 0);
    ll->addWidget(btnLogomarca, 0, 1);
    ll->addWidget(btnApagaLogomarca, 0, 2);
    ll->addWidget(imgLogomarca, 1, 0);
    ll->addWidget(rotulo(logo, QStringLiteral("Resolução da Logomarca deve ser 161 X 75 pixels")), 1, 1, 1, 2);
    l->addWidget(logo, 12, 0, 1, 4);
    l->setRowStretch(13, 1);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(3, 1);

    ui::conecta(btnCertificado, &QPushButton::clicked, this, [this] { selecionaCertificadoDigital(); });
    ui::conecta(btnCertificadoLocal, &QPushButton::clicked, this, [this] { salvaCertificadoLocal(); });
    ui::conecta(btnPathXml, &QPushButton::clicked, this, [this] {
        if (!qry->isActive()) return;
        if (!qry->isEditing()) qry->edit();
        const QString pasta = ui::prompts().chooseFolder(
            QStringLiteral("Selecione uma pasta onde serão gravados os arquivos XML"), edtPathXml->text());
        if (!pasta.isEmpty()) qry->setValue(QStringLiteral("nfse_path_xml"), pasta);
    });
    ui::conecta(btnLogomarca, &QPushButton::clicked, this, [this] {
        if (!qry->isActive()) return;
        if (!qry->isEditing()) qry->edit();
        const QString arquivo = ui::prompts().openFile(QStringLiteral("Imagem Para Impressão NFs-E"), QDir::rootPath(),
                                                       QStringLiteral("Imagens (*.bmp *.jpg *.jpeg *.png *.gif)"));
        if (arquivo.isEmpty()) return;
        qry->setValue(QStringLiteral("rps_Logomarca"), arquivo);
        mostraLogomarca();
    });
    ui::conecta(btnApagaLogomarca, &QPushButton::clicked, this, [this] {
        if (!qry->isActive()) return;
        if (!qry->isEditing()) qry->edit();
        qry->setValue(QStringLiteral("rps_Logomarca"), QVariant());
        imgLogomarca->clear();
    });
}

// A credential edit: masked, not bound; what is typed replaces the stored
// value at the next save.
QLineEdit* TForm_Und::campoSegredo(QWidget* parent, const QString& campo, const QString& nome)
{
    QLineEdit* e = edit(parent, nome, nullptr, {});
    e->setEchoMode(QLineEdit::Password);
    edtsSegredo.insert(campo, e);
    ui::conecta(e, &QLineEdit::textEdited, this, [this, campo](const QString& t) {
        if (!qry->isActive()) return;
        if (!qry->isEditing()) qry->edit();
        m_segredosDigitados.insert(campo, t);
    });
    return e;
}

void TForm_Und::criaNotazz()
{
    tsNotazz = new QWidget;
    tsNotazz->setObjectName(QStringLiteral("tsNotazz"));
    auto* l = new QGridLayout(tsNotazz);
    chkUsaNotazz = caixa(tsNotazz, QStringLiteral("chkUsaNotazz"), QStringLiteral("Utiliza integração Notazz"), qry,
                         QStringLiteral("UsaNotazz"));
    l->addWidget(chkUsaNotazz, 0, 0, 1, 2, Qt::AlignLeft);
    lblApiKeyNotazz = rotulo(tsNotazz, QStringLiteral("API Key Produção"), QStringLiteral("lblApiKeyNotazz"));
    lblApiKeyNotazzHomolog = rotulo(tsNotazz, QStringLiteral("API Key Homologação"), QStringLiteral("lblApiKeyNotazzHomolog"));
    l->addWidget(lblApiKeyNotazz, 1, 0);
    l->addWidget(lblApiKeyNotazzHomolog, 2, 0);
    int linha = 1;
    for (const char* campo : {"API_Key_Notazz", "API_Key_Notazz_Homolog"}) {
        const QString c = QLatin1String(campo);
        l->addWidget(campoSegredo(tsNotazz, c, QStringLiteral("edt") + QString(c).remove(QLatin1Char('_'))), linha++, 1);
    }
    chkUsaNFe = caixa(tsNotazz, QStringLiteral("chkUsaNFe"), QStringLiteral("Emitir NFS-e pelo sistema nacional (NF-e)"), qry,
                      QStringLiteral("UsaNFe"));
    l->addWidget(chkUsaNFe, 3, 0, 1, 2, Qt::AlignLeft);
    l->setRowStretch(4, 1);
    l->setColumnStretch(1, 1);
    pgcNFSe->addTab(tsNotazz, QStringLiteral("Integração Notazz"));
}

void TForm_Und::criaAssociacoes()
{
    tsAssocServico = new QWidget;
    tsAssocServico->setObjectName(QStringLiteral("tsAssocServico"));
    pgcNFSe->addTab(tsAssocServico, QStringLiteral("Associar Tipo Lan x Serviço NFSe x CNAE"));
    qryAssoc = new db::RecordSet(this);
    qryAssoc->setObjectName(QStringLiteral("qryAssoc"));
    qryAssoc->setDatabase(core::database());
    qryAssoc->setUpdateTable(QStringLiteral("Rirod_NFSe_Assoc_Servico"), {QStringLiteral("codigo")});
    qryAssoc->setSql(QStringLiteral(
        "SELECT A.codigo, A.codigo_unidade, A.codigo_tipo_lan, A.codigo_servico_nfse, A.codigo_cnae_nfse, A.codigo_ctiss, "
        "A.descricao_servico, A.mostra_valor_cpr, T.Descricao AS DescricaoTipoLan, "
        "(SELECT MAX(S.descricao_servico) FROM rirod_lista_servico S WHERE S.codigo_servico = A.codigo_servico_nfse "
        "AND S.codigo_municipio = :municipio) AS DescricaoServicoLista, C.Descricao AS DescricaoCNAE "
        "FROM Rirod_NFSe_Assoc_Servico A LEFT JOIN Rirod_Tipolan T ON T.Codigo = A.codigo_tipo_lan "
        "LEFT JOIN rirod_cnae C ON C.Codigo_CNAE = A.codigo_cnae_nfse WHERE A.codigo_unidade = :unidade ORDER BY A.codigo"));
    qryAssoc->addField(QStringLiteral("codigo"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    qryAssoc->addField(QStringLiteral("codigo_tipo_lan"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("Tipo Lan"));
    qryAssoc->addField(QStringLiteral("DescricaoTipoLan"), db::ColumnType::Text)
        .setDisplayLabel(QStringLiteral("Descrição"))
        .setInUpdate(false);
    qryAssoc->addField(QStringLiteral("codigo_servico_nfse"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("Serviço"));
    qryAssoc->addField(QStringLiteral("codigo_cnae_nfse"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("CNAE"));
    qryAssoc->addField(QStringLiteral("codigo_ctiss"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("CTISS"));
    qryAssoc->addField(QStringLiteral("mostra_valor_cpr"), db::ColumnType::Integer);
    qryAssoc->addField(QStringLiteral("DescricaoServicoLista"), db::ColumnType::Text).setInUpdate(false);
    qryAssoc->addField(QStringLiteral("DescricaoCNAE"), db::ColumnType::Text).setInUpdate(false);
    qryAssoc->onNewRecord = [this](db::RecordSet& r) {
        r.setValue(QStringLiteral("codigo_unidade"), qry->value(QStringLiteral("Codigo")));
        r.setValue(QStringLiteral("mostra_valor_cpr"), 0);
    };
    qryAssoc->beforePost = [](db::RecordSet& r) {
        auto vazio = [&r](const char* c) { return r.value(QLatin1String(c)).toString().trimmed().isEmpty(); };
        if (vazio("codigo_servico_nfse") && vazio("codigo_cnae_nfse") && vazio("codigo_tipo_lan")) {
            ui::warning(QStringLiteral("Favor selecionar alguma das opções antes de salvar !"));
            throw ui::Abort();
        }
    };

    auto* l = new QGridLayout(tsAssocServico);
    gridAssoc = tabela(tsAssocServico, QStringLiteral("gridAssoc"), qryAssoc,
                       {QStringLiteral("codigo_tipo_lan"), QStringLiteral("DescricaoTipoLan"), QStringLiteral("codigo_servico_nfse"),
                        QStringLiteral("codigo_cnae_nfse"), QStringLiteral("codigo_ctiss")});
    l->addWidget(gridAssoc, 0, 0, 1, 4);
    QWidget* p = tsAssocServico;
    l->addWidget(rotulo(p, QStringLiteral("Tipo de Lançamento")), 1, 0);
    edtAssocTipoLan = edit(p, QStringLiteral("edtAssocTipoLan"), qryAssoc, QStringLiteral("codigo_tipo_lan"), 50);
    l->addWidget(edtAssocTipoLan, 1, 1);
    btnLocalizarTipoLan = criaBotao(p, QStringLiteral("btnLocalizarTipoLan"), QStringLiteral("Localizar Tipo de Lançamento"));
    l->addWidget(btnLocalizarTipoLan, 1, 2);
    l->addWidget(rotulo(p, QStringLiteral("Tipo Serviço")), 2, 0);
    cbAssocServico = new QComboBox(p);
    cbAssocServico->setObjectName(QStringLiteral("cbAssocServico"));
    db::bindComboBox(cbAssocServico, qryAssoc, QStringLiteral("codigo_servico_nfse"));
    l->addWidget(cbAssocServico, 2, 1, 1, 3);
    l->addWidget(rotulo(p, QStringLiteral("CNAE")), 3, 0);
    cbAssocCNAE = new QComboBox(p);
    cbAssocCNAE->setObjectName(QStringLiteral("cbAssocCNAE"));
    db::bindComboBox(cbAssocCNAE, qryAssoc, QStringLiteral("codigo_cnae_nfse"));
    l->addWidget(cbAssocCNAE, 3, 1, 1, 3);
    l->addWidget(rotulo(p, QStringLiteral("CTISS")), 4, 0);
    cbAssocCTISS = new QComboBox(p);
    cbAssocCTISS->setObjectName(QStringLiteral("cbAssocCTISS"));
    l->addWidget(cbAssocCTISS, 4, 1);
    l->addWidget(edit(p, QStringLiteral("edtAssocCTISS"), qryAssoc, QStringLiteral("codigo_ctiss"), 50), 4, 2);
    l->addWidget(rotulo(p, QStringLiteral("Descrição do Serviço ( Descrição que irá aparecer na NF para o tipo de "
                                          "lançamento selecionado acima )")),
                 5, 0, 1, 4);
    auto* memo = new QPlainTextEdit(p);
    memo->setObjectName(QStringLiteral("memoAssocDescricao"));
    memo->setMaximumHeight(70);
    db::bindMemo(memo, qryAssoc, QStringLiteral("descricao_servico"));
    l->addWidget(memo, 6, 0, 1, 4);
    auto* mostra = new QCheckBox(QStringLiteral("Mostrar valor da CPR na descrição"), p);
    mostra->setObjectName(QStringLiteral("chkMostraValorCPR"));
    db::bindCheckBox(mostra, qryAssoc, QStringLiteral("mostra_valor_cpr"), 1, 0);
    l->addWidget(mostra, 7, 0, 1, 2);
    l->addLayout(linhaBotoes(p, {{&btnInserirAssoc, "btnInserirAssoc", "Inserir"},
                                 {&btnGravarAssoc, "btnGravarAssoc", "Gravar"},
                                 {&btnCancelaAssoc, "btnCancelaAssoc", "Cancela"},
                                 {&btnApagarAssoc, "btnApagarAssoc", "Apagar"}}),
                 8, 0, 1, 4);
    l->setRowStretch(0, 1);
    l->setColumnStretch(1, 1);

    connect(qryAssoc, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { ajustaBotoesDetalhes(); }); });
    connect(qryAssoc, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { ListarCodigoServico(); }); });
    connect(qryAssoc, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (f && f->name() != QLatin1String("codigo_cnae_nfse")) return;
        ui::executa(this, [this] {
            CarregaCodigosTributacaoCNAE(qryAssoc->isActive() ? qryAssoc->value(QStringLiteral("codigo_cnae_nfse")).toString()
                                                              : QString(),
                                         cbAssocCTISS);
        });
    });
    ui::conecta(cbAssocCTISS, &QComboBox::activated, this, [this](int i) {
        if (qryAssoc->isEditing() && i >= 0) qryAssoc->setValue(QStringLiteral("codigo_ctiss"), cbAssocCTISS->itemText(i));
    });
    ui::conecta(btnLocalizarTipoLan, &QPushButton::clicked, this, [this] {
        if (!qryAssoc->isActive()) return;
        if (!qryAssoc->isEditing()) qryAssoc->edit();
        const QString atual = qryAssoc->value(QStringLiteral("codigo_tipo_lan")).toString();
        qryAssoc->setValue(QStringLiteral("codigo_tipo_lan"), ui_common::Form_entrFin().IniciaLanAtivos(atual));
    });
    ui::conecta(btnInserirAssoc, &QPushButton::clicked, this, [this] {
        if (!qryAssoc->isActive()) return;
        qryAssoc->append();
    });
    ui::conecta(btnGravarAssoc, &QPushButton::clicked, this, [this] { gravaAssoc(); });
    ui::conecta(btnCancelaAssoc, &QPushButton::clicked, this, [this] {
        if (qryAssoc->isEditing()) qryAssoc->cancel();
    });
    ui::conecta(btnApagarAssoc, &QPushButton::clicked, this, [this] {
        if (!qryAssoc->isActive() || qryAssoc->isEmpty()) return;
        if (!ui::confirm(QStringLiteral("Deseja realmente apagar o registro ?"), kAtencao, ui::PromptKind::Warning, ui::Answer::No))
            return;
        core::ApagaDataSet(*qryAssoc);
        ListarAssocServico(qry->value(QStringLiteral("Codigo")).toString(), qry->value(QStringLiteral("codigo_municipio")).toString());
    });
}

void TForm_Und::criaFeriados()
{
    tsFeriados = new QWidget;
    tsFeriados->setObjectName(QStringLiteral("tsFeriados"));
    pgcPrincipal->addTab(tsFeriados, QStringLiteral("Feriados"));
    qryFeriado = new db::RecordSet(this);
    qryFeriado->setObjectName(QStringLiteral("qryFeriado"));
    qryFeriado->setDatabase(core::database());
    qryFeriado->setUpdateTable(QStringLiteral("rirod_FeriadosUnidade"), {QStringLiteral("Codigo")});
    qryFeriado->setSql(QStringLiteral(
        "SELECT Codigo, CodUnidade, Data, Descricao FROM rirod_FeriadosUnidade WHERE CodUnidade = :unidade ORDER BY Data DESC"));
    qryFeriado->addField(QStringLiteral("Codigo"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    qryFeriado->addField(QStringLiteral("CodUnidade"), db::ColumnType::Text).setVisible(false);
    qryFeriado->addField(QStringLiteral("Data"), db::ColumnType::Date).setDisplayLabel(QStringLiteral("Data"));
    qryFeriado->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Descrição"));
    qryFeriado->beforePost = [](db::RecordSet& r) {
        if (r.value(QStringLiteral("Data")).isNull()) {
            ui::information(QStringLiteral("É necessário cadastrar a data do feriado."));
            throw ui::Abort();
        }
    };
    auto* l = new QGridLayout(tsFeriados);
    l->addWidget(rotulo(tsFeriados, QStringLiteral("Cadastre os feriados para essa unidade. Esses feriados serão utilizados "
                                                   "no cálculo de custos X receitas.")),
                 0, 0, 1, 4);
    gridFeriado = tabela(tsFeriados, QStringLiteral("gridFeriado"), qryFeriado, {QStringLiteral("Data"), QStringLiteral("Descricao")});
    l->addWidget(gridFeriado, 1, 0, 1, 4);
    l->addWidget(rotulo(tsFeriados, QStringLiteral("Data")), 2, 0);
    edtDataFeriado = new QDateEdit(tsFeriados);
    edtDataFeriado->setObjectName(QStringLiteral("edtDataFeriado"));
    edtDataFeriado->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    db::bindDateEdit(edtDataFeriado, qryFeriado, QStringLiteral("Data"));
    l->addWidget(edtDataFeriado, 2, 1);
    l->addWidget(rotulo(tsFeriados, QStringLiteral("Descrição")), 3, 0);
    l->addWidget(edit(tsFeriados, QStringLiteral("edtDescricaoFeriado"), qryFeriado, QStringLiteral("Descricao"), 50), 3, 1, 1, 3);
    l->addLayout(linhaBotoes(tsFeriados, {{&btnInserirFeriado, "btnInserirFeriado", "Inserir"},
                                          {&btnGravarFeriado, "btnGravarFeriado", "Gravar"},
                                          {&btnCancelarFeriado, "btnCancelarFeriado", "Cancelar"},
                                          {&btnApagarFeriado, "btnApagarFeriado", "Apagar"}}),
                 4, 0, 1, 4);
    l->setRowStretch(1, 1);
    l->setColumnStretch(3, 1);
    connect(qryFeriado, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { ajustaBotoesDetalhes(); }); });
    connect(qryFeriado, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { ajustaBotoesDetalhes(); }); });
    ui::conecta(btnInserirFeriado, &QPushButton::clicked, this, [this] { insereFeriado(); });
    ui::conecta(btnGravarFeriado, &QPushButton::clicked, this, [this] { gravaFeriado(); });
    ui::conecta(btnCancelarFeriado, &QPushButton::clicked, this, [this] {
        if (qryFeriado->isEditing()) qryFeriado->cancel();
    });
    ui::conecta(btnApagarFeriado, &QPushButton::clicked, this, [this] { apagaFeriado(); });
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tsFeriados),
                                core::datamGer().LeParametroLogico(QStringLiteral("UsaCustoReceita")));
}

void TForm_Und::restauraLayouts()
{
    CodeRegistryScreen::restauraLayouts();
    ui_common::RestauraLayoutGrid(this, gridSetor);
}

void TForm_Und::criaSetores()
{
    tsSetorCusto = new QWidget;
    tsSetorCusto->setObjectName(QStringLiteral("tsSetorCusto"));
    pgcPrincipal->addTab(tsSetorCusto, QStringLiteral("Setor de Custo"));
    qrySetor = new db::RecordSet(this);
    qrySetor->setObjectName(QStringLiteral("qrySetor"));
    qrySetor->setReadOnly(true);
    qrySetor->setSql(QStringLiteral("SELECT A.Id_Unidade_Setor_Assoc, S.Codigo AS CodSetor, S.Descricao "
                                    "FROM Rirod_Unidade_Setor_Assoc A JOIN Rirod_Setor S ON S.Id = A.Id_Setor "
                                    "WHERE A.Id_Unidade = :unidade ORDER BY S.Codigo"));
    qrySetor->addField(QStringLiteral("Id_Unidade_Setor_Assoc"), db::ColumnType::Integer);
    qrySetor->addField(QStringLiteral("CodSetor"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("Cod. Setor"));
    qrySetor->addField(QStringLiteral("Descricao"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("Setor de Custo"));
    auto* l = new QVBoxLayout(tsSetorCusto);
    l->addLayout(linhaBotoes(tsSetorCusto, {{&btnVincularSetor, "btnVincularSetor", "Vincular Unidade com Setor de Custo"},
                                            {&btnApagarSetor, "btnApagarSetor", "Apagar Setor de Custo"}}));
    gridSetor = new ui_common::Grid(tsSetorCusto);
    gridSetor->setObjectName(QStringLiteral("gridSetor"));
    gridSetor->setSourceModel(new db::RecordSetModel(qrySetor, gridSetor));
    gridSetor->setMultiSelect(true);
    // Painted as the registry trees: zebra rows, the selected ones bold.
    gridSetor->setStateProvider([this] { return qrySetor->state(); });
    gridSetor->view()->setItemDelegate(new ui_common::CodeTreePainter(gridSetor));
    // The key stays in the model (the grid deletion reads it) but not in view.
    gridSetor->setColumnVisible(gridSetor->columnByField(QStringLiteral("Id_Unidade_Setor_Assoc")), false);
    gridSetor->setColumnWidth(gridSetor->columnByField(QStringLiteral("CodSetor")), 120);
    gridSetor->setColumnWidth(gridSetor->columnByField(QStringLiteral("Descricao")), 420);
    l->addWidget(gridSetor, 1);
    ui::conecta(btnVincularSetor, &QPushButton::clicked, this, [this] {
        if (!qry->isActive() || qry->isEmpty()) return;
        ui_common::OrigemVinculo origem;
        origem.tipo = QStringLiteral("Arquivos_Unidade");
        origem.chave = qry->value(QStringLiteral("Codigo")).toString();
        if (!ui_common::AbreVinculoMovimentacao(this, origem)) return;
        const QString atual = qry->value(QStringLiteral("Codigo")).toString();
        pesquisa();
        localiza(atual);
        ListaSetor(qry->isActive() && !qry->isEmpty() ? qry->value(QStringLiteral("PU_ID")) : QVariant());
    });
    ui::conecta(btnApagarSetor, &QPushButton::clicked, this, [this] { apagaSetores(); });
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tsSetorCusto),
                                core::datamGer().LeParametroLogico(QStringLiteral("HabilitaVinculoUnidadeSetor")));
}

// ---------------------------------------------------------------- lists

void TForm_Und::abreListas()
{
    m_municipios->close();
    m_municipios->setDatabase(core::database());
    m_municipios->open();
    db::Database db = core::database();
    for (QComboBox* c : {cbCNAE, cbAssocCNAE}) {
        c->clear();
        c->addItem(QString(), QVariant());
    }
    db::Query q = db.query(QStringLiteral("SELECT Codigo_CNAE, Descricao FROM rirod_cnae ORDER BY Codigo_CNAE"));
    q.exec();
    while (q.next())
        for (QComboBox* c : {cbCNAE, cbAssocCNAE})
            c->addItem(q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString(), q.value(0).toString());
    reexibe(cbCNAE);
    reexibe(cbAssocCNAE);
    m_servicosCarregados = false;
    ListarCodigoServico();
}

void TForm_Und::ListarCodigoServico()
{
    const QString municipio =
        qry->isActive() && !qry->isEmpty() ? qry->value(QStringLiteral("codigo_municipio")).toString().trimmed() : QString();
    if (m_servicosCarregados && municipio == m_municipioServicos) return;
    m_servicosCarregados = true;
    m_municipioServicos = municipio;
    struct Servico {
        QString chave, codigo, descricao;
    };
    QList<Servico> servicos;
    db::Database db = core::database();
    bool numero = false;
    const int mun = municipio.toInt(&numero);
    db::Query q = db.query(municipio.isEmpty() || !numero
                               ? QStringLiteral("SELECT codigo_servico, descricao_servico FROM rirod_lista_servico")
                               : QStringLiteral("SELECT codigo_servico, descricao_servico FROM rirod_lista_servico "
                                                "WHERE codigo_municipio = :m"));
    if (!municipio.isEmpty() && numero) q.bind(QStringLiteral("m"), mun);
    q.exec();
    while (q.next()) {
        const QString c = q.value(0).toString();
        servicos.append({NormalizaCodigoServico(c), c, q.value(1).toString()});
    }
    std::stable_sort(servicos.begin(), servicos.end(), [](const Servico& a, const Servico& b) { return a.chave < b.chave; });
    for (QComboBox* c : {cbTipoServico, cbAssocServico}) {
        const QSignalBlocker bloqueio(c);
        c->clear();
        c->addItem(QString(), QVariant());
        for (const Servico& s : servicos) c->addItem(s.codigo + QStringLiteral(" - ") + s.descricao, s.codigo);
        reexibe(c);
    }
}

void TForm_Und::CarregaCodigosTributacaoCNAE(const QString& cnae, QComboBox* combo)
{
    combo->clear();
    db::Database db = core::database();
    combo->addItems(registries::CarregaCodigosTributacaoCNAE(db, cnae));
    combo->setCurrentIndex(-1);
}

void TForm_Und::ListarAssocServico(const QString& unidade, const QString& municipio)
{
    qryAssoc->close();
    if (unidade.isEmpty()) return;
    qryAssoc->setDatabase(core::database());
    qryAssoc->setParam(QStringLiteral("unidade"), unidade);
    bool numero = false;
    const int m = municipio.toInt(&numero);
    qryAssoc->setParam(QStringLiteral("municipio"), numero ? QVariant(m) : QVariant(QMetaType(QMetaType::Int)));
    qryAssoc->open();
}

void TForm_Und::ListaSetor(const QVariant& puId)
{
    qrySetor->close();
    if (puId.isNull()) return;
    qrySetor->setDatabase(core::database());
    qrySetor->setParam(QStringLiteral("unidade"), puId);
    qrySetor->open();
}

void TForm_Und::ListaFeriados()
{
    if (qry->isEditing()) return;
    if (qryFeriado->isEditing()) qryFeriado->cancel();
    qryFeriado->close();
    if (!qry->isActive() || qry->isEmpty()) return;
    qryFeriado->setDatabase(core::database());
    qryFeriado->setParam(QStringLiteral("unidade"), qry->value(QStringLiteral("Codigo")));
    qryFeriado->open();
}

// ---------------------------------------------------------------- search

void TForm_Und::Abre()
{
    if (qry->isEditing()) return;
    abreListas();
    db::SqlCondition c;
    auto prefixo = [&c](const QString& coluna, const QLineEdit* e) {
        if (!e->text().isEmpty()) c &= db::SqlCondition::startsWith(coluna, e->text());
    };
    prefixo(QStringLiteral("Codigo"), edtPesqCodigo);
    if (!edtPesqNotaF->text().isEmpty())
        c &= db::SqlCondition(QStringLiteral("CAST(NotaF AS VARCHAR(30)) LIKE ?"), {edtPesqNotaF->text() + QLatin1Char('%')});
    prefixo(QStringLiteral("Descricao"), edtPesqDescricao);
    prefixo(QStringLiteral("CNPJ"), edtPesqCNPJ);
    prefixo(QStringLiteral("Razao"), edtPesqRazao);
    prefixo(QStringLiteral("Cidade"), edtPesqCidade);
    prefixo(QStringLiteral("UF"), edtPesqUF);
    c &= condicaoStatus();
    qry->close();
    qry->setDatabase(core::database());
    const QString ordem = rbListarRazao->isChecked()       ? QStringLiteral("Razao")
                          : rbListarDescricao->isChecked() ? QStringLiteral("Descricao")
                                                           : QStringLiteral("Codigo");
    qry->setSql(QStringLiteral("SELECT * FROM Rirod_Unidade WHERE 1 = 1") + c.andClause() + QStringLiteral(" ORDER BY ") + ordem);
    qry->clearParams();
    const db::Params p = c.params();
    for (auto it = p.cbegin(); it != p.cend(); ++it) qry->setParam(it.key(), it.value());
    qry->open();
    ListaFeriados();
}

void TForm_Und::pesquisa() { Abre(); }

db::SqlCondition TForm_Und::condicaoStatus() const
{
    if (cbStatus->currentText() == QLatin1String("Ativo")) return db::SqlCondition::equals(QStringLiteral("inativo"), 0);
    if (cbStatus->currentText() == QLatin1String("Inativo")) return db::SqlCondition::equals(QStringLiteral("inativo"), 1);
    return {};
}

// ---------------------------------------------------------------- current unit

void TForm_Und::unidadeMudou()
{
    dadosMudaram();
    mostraLogomarca();
    mostraSegredos();
    if (!qry->isEditing()) ListaFeriados();
}

void TForm_Und::dadosMudaram()
{
    const bool temUnidade = qry->isActive() && !qry->isEmpty();
    if (temUnidade && qry->state() == db::DataSetState::Browse) {
        ListarAssocServico(qry->value(QStringLiteral("Codigo")).toString(), qry->value(QStringLiteral("codigo_municipio")).toString());
        ListaSetor(qry->value(QStringLiteral("PU_ID")));
    } else if (!temUnidade) {
        qryAssoc->close();
        qrySetor->close();
    }
    const QString municipio = temUnidade ? qry->value(QStringLiteral("codigo_municipio")).toString() : QString();
    const GruposNFSe g = GruposDoProvedor(municipio.isEmpty() ? QString() : core::RetornaProvedorNFSe(municipio));
    gbNaturezaPadrao->setVisible(g.naturezaPadrao);
    gbNaturezaLista2->setVisible(g.naturezaLista2);
    gbNaturezaSP->setVisible(g.naturezaSP);
    gbNaturezaDSF->setVisible(g.naturezaDSF);
    gbRegimePadrao->setVisible(g.regimePadrao);
    gbRegimeDSF->setVisible(g.regimeDSF);
    gbOptanteSP->setVisible(g.optanteSP);
    gbOptante->setVisible(g.optantePadrao);
    gbIncentivoFiscal->setVisible(g.optantePadrao);
    gbIncentivoCultural->setVisible(g.optantePadrao);
    for (const char* c : {"nfse_senha_acesso", "nfse_frase_secreta"}) edtsSegredo.value(QLatin1String(c))->setEnabled(g.senhaHabilitada);
    const bool semIss = temUnidade && OptanteSemIssAplicavel(qry->value(QStringLiteral("nfse_regime_tributacao")), g);
    chkSociedadeProfSemIss->setVisible(semIss);
    chkSociedadeProfSemIss->setEnabled(semIss);
    CarregaCodigosTributacaoCNAE(temUnidade ? qry->value(QStringLiteral("nfse_codigo_cnae")).toString() : QString(), cbCTISS);
    ListarCodigoServico();
    const bool notazz = temUnidade && qry->value(QStringLiteral("UsaNotazz")).toInt() != 0;
    for (QWidget* w : {static_cast<QWidget*>(edtsSegredo.value(QStringLiteral("API_Key_Notazz"))),
                       static_cast<QWidget*>(edtsSegredo.value(QStringLiteral("API_Key_Notazz_Homolog"))),
                       static_cast<QWidget*>(lblApiKeyNotazz), static_cast<QWidget*>(lblApiKeyNotazzHomolog),
                       static_cast<QWidget*>(chkUsaNFe)})
        w->setEnabled(notazz);
}

void TForm_Und::mostraLogomarca()
{
    const QString arquivo =
        qry->isActive() && !qry->isEmpty() ? qry->value(QStringLiteral("rps_Logomarca")).toString() : QString();
    QPixmap imagem;
    if (!arquivo.isEmpty() && QFileInfo::exists(arquivo)) imagem.load(arquivo);
    if (imagem.isNull()) imgLogomarca->clear();
    else imgLogomarca->setPixmap(imagem.scaled(imgLogomarca->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The stored credentials are never shown: an edit is empty, with a hint
// when something is stored; typing replaces the stored value.
void TForm_Und::mostraSegredos()
{
    if (qry->state() == db::DataSetState::Edit) return;
    for (auto it = edtsSegredo.cbegin(); it != edtsSegredo.cend(); ++it) {
        const bool guardado = qry->state() == db::DataSetState::Browse && !qry->isEmpty() &&
                              !qry->value(it.key()).toString().isEmpty();
        it.value()->clear();
        it.value()->setPlaceholderText(guardado ? QStringLiteral("(gravada - digite para substituir)") : QString());
    }
}

// ---------------------------------------------------------------- save

bool TForm_Und::ConsisteGrupo(const QString& codigo)
{
    return registries::ConsisteGrupo(core::database(), QStringLiteral("Rirod_Unidade"), QStringLiteral("Codigo"), codigo,
                                     qry->isEditing());
}

bool TForm_Und::grava()
{
    if (!qry->isEditing()) return true;
    if (!core::ConfereCPFCNPJCampo(edtCNPJ->text())) {
        pgcPrincipal->setCurrentWidget(tsDados);
        edtCNPJ->setFocus();
        return false;
    }
    return CodeRegistryScreen::grava();
}

void TForm_Und::antesDeGravar(db::RecordSet& r)
{
    m_trocouCodigo = false;
    m_alteracoes.clear();
    m_segredosAlterados.clear();
    if (!core::PodeAlterarDadosAdm()) throw ui::Abort();
    const QString codigo = r.value(QStringLiteral("Codigo")).toString();
    if (!ConsisteGrupo(codigo)) {
        arvore->setFocus();
        throw ui::Abort();
    }
    if (!ui_common::VerificaCamposObrigatorios(this, &r, kTela)) throw ui::Abort();
    // The code is the key every other table refers to: never saved empty.
    if (codigo.trimmed().isEmpty()) {
        ui::warning(QStringLiteral("O campo \"Código\" é obrigatório."));
        pgcPrincipal->setCurrentWidget(tsDados);
        edtCodigo->setFocus();
        throw ui::Abort();
    }
    if (!ConsisteEmissorNFSe(r)) throw ui::Abort();
    core::TDatam_Ger& dm = core::datamGer();
    const bool porUnidade = dm.LeParametroLogico(QStringLiteral("UsaNFSePorUnidade"));
    if (porUnidade) {
        db::Database db = core::database();
        MarcaNFSePorUnidade(db, r);
    }
    if (!r.value(QStringLiteral("nfse_ult_rps")).toString().trimmed().isEmpty() && !porUnidade)
        ui::warning(QStringLiteral("Atenção, o parâmetro \"Utiliza NFSe por Unidade\" não está ativo, as configurações "
                                   "realizadas não terão efeito na emissão da nota."));
    const bool editando = r.state() == db::DataSetState::Edit;
    if (editando && codigo != codigoInicial) {
        if (!ui::confirm(QStringLiteral("Foi detectada troca do código da unidade!\rSe confirmada, a troca do código será "
                                        "feita em toda a base de dados, e este processo pode ser demorado. \r\rConfirma a "
                                        "alteração do código da unidade?"),
                         {}, ui::PromptKind::Confirmation, ui::Answer::No))
            throw ui::Abort();
        m_trocouCodigo = true;
    }
    if (editando) m_alteracoes = AlteracoesAuditadas(r);
    for (const CampoSegredo& s : CamposSegredo()) {
        const QString campo = QLatin1String(s.campo);
        if (!m_segredosDigitados.contains(campo)) continue;
        const QString digitado = m_segredosDigitados.value(campo);
        r.setValue(campo, digitado.isEmpty() ? QVariant() : QVariant(crypto::seal(digitado)));
        if (editando) m_segredosAlterados << QString::fromUtf8(s.rotulo);
    }
}

void TForm_Und::insere()
{
    if (!qry->isActive()) pesquisa();
    qry->append();
    pgcPrincipal->setCurrentWidget(tsDados);
    edtCodigo->setFocus();
}

void TForm_Und::apaga()
{
    if (!qry->isActive() || qry->isEmpty() || qry->isEditing()) return;
    if (!core::PodeAlterarDadosAdm()) return;
    const QString codigo = qry->value(QStringLiteral("Codigo")).toString();
    db::Database db = core::database();
    if (!CodigoLivreParaExclusao(db, QStringLiteral("Rirod_Unidade"), QStringLiteral("Codigo"), codigo, TabelasProprias()))
        return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    try {
        ApagaUnidade(db, codigo);
    } catch (const db::DbError& e) {
        ui::error(QStringLiteral("Não foi possível apagar a unidade.\rErro: ") + e.text());
        return;
    }
    pesquisa();
}

void TForm_Und::estadoMudou()
{
    CodeRegistryScreen::estadoMudou();
    const bool editando = qry->isEditing();
    pgcNFSe->setTabVisible(pgcNFSe->indexOf(tsAssocServico), !editando);
    if (editando) {
        // The holidays belong to a saved unit: they come back after the save.
        if (qryFeriado->isEditing()) qryFeriado->cancel();
        qryFeriado->close();
    } else {
        mostraSegredos();
        if (qry->isActive() && !qryFeriado->isActive()) ListaFeriados();
    }
    const bool temUnidade = qry->isActive() && !qry->isEmpty();
    for (QPushButton* b : {btnCertificado, btnPathXml, btnLogomarca, btnApagaLogomarca}) b->setEnabled(temUnidade || editando);
    ajustaBotoesDetalhes();
}

void TForm_Und::ajustaBotoesDetalhes()
{
    const bool assocEdita = qryAssoc->isEditing();
    btnInserirAssoc->setEnabled(qryAssoc->isActive() && !assocEdita);
    btnApagarAssoc->setEnabled(qryAssoc->isActive() && !assocEdita && !qryAssoc->isEmpty());
    btnGravarAssoc->setEnabled(assocEdita);
    btnCancelaAssoc->setEnabled(assocEdita);
    const bool feriadoEdita = qryFeriado->isEditing();
    btnInserirFeriado->setEnabled(!feriadoEdita);
    btnGravarFeriado->setEnabled(feriadoEdita);
    btnCancelarFeriado->setEnabled(feriadoEdita);
    btnApagarFeriado->setEnabled(!feriadoEdita && qryFeriado->isActive() && !qryFeriado->isEmpty());
}

// ---------------------------------------------------------------- certificate buttons

void TForm_Und::selecionaCertificadoDigital()
{
    if (qry->isActive() && !qry->isEmpty() && !qry->isEditing()) qry->edit();
    const std::optional<CertificadoEscolhido> c = EscolheCertificadoA1();
    if (!c || !qry->isEditing()) return;
    ui::information(QStringLiteral("Certificado selecionado:\rNúmero de série: ") + c->certificado.numeroSerie +
                        QStringLiteral("\rCNPJ: ") + core::FormataCPFCNPJ(c->certificado.cnpj) + QStringLiteral("\rVencimento: ") +
                        c->certificado.vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                    QStringLiteral("Certificado"));
    qry->setValue(QStringLiteral("nfse_num_certificado"), c->certificado.numeroSerie);
}

void TForm_Und::salvaCertificadoLocal()
{
    if (!qry->isActive() || qry->isEmpty()) return;
    const QString codigo = qry->value(QStringLiteral("Codigo")).toString();
    const QString atual = core::LeConfigLocal(kSecaoCertificado, codigo);
    if (!atual.isEmpty() &&
        ui::confirm(QStringLiteral("Já existe um certificado configurado nesta máquina ( ") + atual +
                        QStringLiteral(" ), deseja excluí-lo da máquina ?"),
                    QStringLiteral("Excluir"))) {
        core::GravaConfigLocal(kSecaoCertificado, codigo, QString());
        core::GravaConfigLocal(kSecaoCertificado, codigo + QStringLiteral("_Arquivo"), QString());
    }
    const std::optional<CertificadoEscolhido> c = EscolheCertificadoA1();
    if (!c) return;
    if (!ui::confirm(QStringLiteral("Deseja salvar as configurações do certificado ") + core::FormataCPFCNPJ(c->certificado.cnpj) +
                         QStringLiteral(" número de série ") + c->certificado.numeroSerie + QStringLiteral(" com vencimento ") +
                         c->certificado.vencimento.toString(QStringLiteral("dd/MM/yyyy")) +
                         QStringLiteral(" na máquina local ?"),
                     QStringLiteral("Certificado")))
        return;
    core::GravaConfigLocal(kSecaoCertificado, codigo, c->certificado.numeroSerie);
    core::GravaConfigLocal(kSecaoCertificado, codigo + QStringLiteral("_Arquivo"), c->arquivo);
}

// ---------------------------------------------------------------- detail lists

void TForm_Und::gravaAssoc()
{
    if (!qryAssoc->isEditing()) return;
    core::GravaDataSet(*qryAssoc, QStringLiteral("Rirod_NFSe_Assoc_Servico"));
    ListarAssocServico(qry->value(QStringLiteral("Codigo")).toString(), qry->value(QStringLiteral("codigo_municipio")).toString());
}

void TForm_Und::insereFeriado()
{
    if (qry->isEditing() && !qryFeriado->isActive()) {
        ui::information(QStringLiteral("É necessário gravar as edições realizadas na unidade, antes de inserir os feriados."));
        return;
    }
    if (!qryFeriado->isActive()) ListaFeriados();
    if (!qryFeriado->isActive()) return;
    qryFeriado->append();
    qryFeriado->setValue(QStringLiteral("CodUnidade"), qry->value(QStringLiteral("Codigo")));
    edtDataFeriado->setFocus();
}

void TForm_Und::gravaFeriado()
{
    if (!qryFeriado->isEditing()) return;
    const bool ok = core::SalvaDataSet(*qryFeriado, QStringLiteral("rirod_FeriadosUnidade"), true, [](const std::exception& e) {
        ui::error(QStringLiteral("Não foi possível cadastrar este feriado.\rErro: ") + QString::fromUtf8(e.what()));
    });
    if (ok) ListaFeriados();
}

void TForm_Und::apagaFeriado()
{
    if (qry->isEditing() && !qryFeriado->isActive()) {
        ui::information(QStringLiteral("É necessário gravar as edições realizadas na unidade, antes de apagar o feriado."));
        return;
    }
    if (!qryFeriado->isActive() || qryFeriado->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    core::ApagaDataSet(*qryFeriado);
}

void TForm_Und::apagaSetores()
{
    QVariantList ids;
    if (qrySetor->isActive() && gridSetor->view()->selectionModel())
        for (const QModelIndex& i : gridSetor->view()->selectionModel()->selectedRows())
            ids << qrySetor->valueAt(i.data(ui_common::GridModel::SourceRowRole).toInt(), QStringLiteral("Id_Unidade_Setor_Assoc"));
    const QVariant unidade = qry->isActive() && !qry->isEmpty() ? qry->value(QStringLiteral("PU_ID")) : QVariant();
    ui_common::ExcluiRegistrosGrid(gridSetor, QStringLiteral("Id_Unidade_Setor_Assoc"), QStringLiteral("Rirod_Unidade_Setor_Assoc"),
                                   [this, unidade] { ListaSetor(unidade); });
    db::Database db = core::database();
    for (const QVariant& id : ids) {
        const bool existe = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Unidade_Setor_Assoc WHERE "
                                                     "Id_Unidade_Setor_Assoc = :id"),
                                      {{QStringLiteral("id"), id}})
                                .toInt() > 0;
        if (!existe)
            core::GravaSeg(QStringLiteral("TQrySetorCusto"), QStringLiteral("Excluir"), QStringLiteral("Id_Unidade_Setor_Assoc"),
                           id.toString(), QString());
    }
}

// ---------------------------------------------------------------- listing

void TForm_Und::imprime()
{
    listagem(QStringLiteral("Listagem de Unidades"), QStringLiteral("RELATÓRIO DE UNIDADE \\ FILIAL"),
             {{QStringLiteral("Descrição"), QStringLiteral("Descricao"), 0, 70, false, {}},
              {QStringLiteral("Código"), QStringLiteral("Codigo"), 72, 30, false, {}},
              {QStringLiteral("Razão"), QStringLiteral("Razao"), 104, 86, false, {}}},
             true);
}

} // namespace lavrix::registries
