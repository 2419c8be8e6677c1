#include "shell/parameters/tform_sistema.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/parametrossegredo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/programflags.h"
#include "core/routines/contadores.h"
#include "core/routines/safesave.h"
#include "core/routines/verificacoes.h"
#include "core/serviceregistry.h"
#include "core/services/rateioprojetos.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/query.h"
#include "platform/report/format.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/login/shellcommands.h"
#include "shell/main/ajusteshell.h"
#include "shell/parameters/bloqueiostipolan.h"
#include "shell/parameters/colunassistema.h"
#include "shell/parameters/historicorateios.h"
#include "shell/parameters/painelparametros.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSslCertificate>
#include <QSslKey>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;
QString chave(const QString& coluna) { return coluna.toLower(); }

const char* const kAbaNovaLima = "NFSe/Dados Gerais NFS-e Nova Lima";

// A radio group over an integer column: each button stands for a value.
class RadioLink : public db::FieldLink {
public:
    RadioLink(QGroupBox* grupo, QButtonGroup* botoes, db::RecordSet* rs, const QString& campo)
        : FieldLink(grupo, rs, campo), m_botoes(botoes)
    {
        ui::conecta(botoes, &QButtonGroup::idClicked, this, [this](int id) {
            if (!m_editavel) {
                refresh();
                return;
            }
            write(id);
        });
        refresh();
    }

protected:
    void show(const QVariant& valor, const db::Field*) override
    {
        m_botoes->setExclusive(false);
        for (QAbstractButton* b : m_botoes->buttons()) b->setChecked(!valor.isNull() && m_botoes->id(b) == valor.toInt());
        m_botoes->setExclusive(true);
    }
    void setEditable(bool on) override { m_editavel = on; }

private:
    QButtonGroup* m_botoes;
    bool m_editavel = false;
};

// The radio items "value=text|value=text".
QList<QPair<int, QString>> opcoes(const char* texto)
{
    QList<QPair<int, QString>> lista;
    for (const QString& item : s(texto).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const int igual = item.indexOf(QLatin1Char('='));
        lista.append({item.left(igual).toInt(), item.mid(igual + 1)});
    }
    return lista;
}

// The captions of the Nova Lima fields, with their groups, in the order
// the tab shows them.
struct CampoNovaLima {
    const char* sigla;
    const char* grupo;
    const char* legenda;
};
const CampoNovaLima kNovaLima[] = {
    {"CNPJ_NovaLima", " Dados da empresa em Nova Lima ", "CNPJ"},
    {"InscricaoM_NL", " Dados da empresa em Nova Lima ", "Inscrição Municipal"},
    {"RPS_NL_Codigo_Municipio", " Dados da empresa em Nova Lima ", "Código do Município (tabela IBGE)"},
    {"CodigoCNAENovaLima", " Dados da empresa em Nova Lima ", "CNAE"},
    {"TipoServicoNovaLima", " Dados da empresa em Nova Lima ", "Código Serviço"},
    {"Senha_NovaLima", " Senha de acesso ao ISS Digital de Nova Lima ", "Senha de acesso"},
    {"FraseSecreta_NovaLima", " Senha de acesso ao ISS Digital de Nova Lima ", "Frase secreta"},
    {"Certificado_NovaLima", " Informe o nº de série do certificado digital  ", "Número de série"},
    {"SenhaCertificadoDigital", " Informe o nº de série do certificado digital  ", "Senha certificado"},
    {"SchemaNFSe_NL", " Informe o caminho onde estão os arquivos com o schema da NFS-e de Nova Lima ", "Pasta"},
    {"RPS_NL_Ultimo_Numero", "RPS \\ Lote : ", "Último RPS"},
    {"RPS_NL_Ultimo_Lote", "RPS \\ Lote : ", "Último Lote"},
};

QPushButton* botao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(s(texto), pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Captions longer than this wrap beside their check box.
constexpr qsizetype kLegendaLonga = 100;

// The wrapped caption of a check box: a click on it clicks the box.
class LegendaClicavel : public QObject {
public:
    LegendaClicavel(QAbstractButton* botao, QObject* pai) : QObject(pai), m_botao(botao) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && m_botao->isEnabled()) {
            m_botao->setFocus(Qt::MouseFocusReason);
            m_botao->click();
            return true;
        }
        return false;
    }

private:
    QAbstractButton* m_botao;
};

// An amount edit of the settings row shows its column's display format
// ("#0.00", "000.00"...) while it is not being typed in; with the focus it
// shows the plain amount, as it is edited.
class FormatoExibicao : public QObject {
public:
    FormatoExibicao(QLineEdit* edit, db::RecordSet* rs, QString coluna, QString mascara)
        : QObject(edit), m_edit(edit), m_rs(rs), m_coluna(std::move(coluna)), m_mascara(std::move(mascara))
    {
        edit->installEventFilter(this);
        // Connected after the edit's own link: runs once it has shown the value.
        connect(rs, &db::RecordSet::fieldChanged, this, [this] { exibe(); });
        connect(rs, &db::RecordSet::currentChanged, this, [this] { exibe(); });
        connect(rs, &db::RecordSet::rowsReset, this, [this] { exibe(); });
        connect(rs, &db::RecordSet::stateChanged, this, [this] { exibe(); });
        exibe();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            if (const db::Field* f = campo()) {
                const QString texto = f->formatValue(f->value());
                if (m_edit->text() != texto) m_edit->setText(texto);
            }
        } else if (e->type() == QEvent::FocusOut) {
            // After the edit has written its text (and the decoration its amount).
            QMetaObject::invokeMethod(this, [this] { exibe(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const db::Field* campo() const { return m_rs->isActive() && !m_rs->isEmpty() ? m_rs->findField(m_coluna) : nullptr; }
    void exibe()
    {
        if (m_edit->hasFocus()) return;
        const db::Field* f = campo();
        if (!f) return;
        const QString texto = report::formatValue(f->value(), m_mascara);
        if (m_edit->text() != texto) m_edit->setText(texto);
    }

    QLineEdit* m_edit;
    db::RecordSet* m_rs;
    QString m_coluna;
    QString m_mascara;
};

QTableView* grade(QWidget* pai, const char* nome)
{
    auto* g = new QTableView(pai);
    g->setObjectName(QLatin1String(nome));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Buttons of a side table: "Inserir" and "Apagar" in browse state,
// "Gravar" and "Cancela" while a row is edited or inserted.
void estadoBotoes(db::RecordSet* rs, QPushButton* inserir, QPushButton* gravar, QPushButton* apagar, QPushButton* cancela)
{
    const bool aberto = rs->isActive();
    const bool editando = rs->isEditing();
    inserir->setEnabled(aberto && !editando);
    apagar->setEnabled(aberto && !editando && !rs->isEmpty());
    gravar->setEnabled(aberto && editando);
    cancela->setEnabled(aberto && editando);
}

void abre(db::RecordSet* rs)
{
    rs->close();
    rs->setDatabase(core::database());
    rs->open();
}

} // namespace

TForm_sistema::TForm_sistema(QWidget* parent) : QDialog(parent), m_sis(core::datamGer().TSistema())
{
    setObjectName(QStringLiteral("Form_sistema"));
    setWindowTitle(s("Parâmetros de configuração"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 700);
    FormCreate();
}

TForm_sistema::~TForm_sistema()
{
    if (!m_fechado) {
        try {
            fechaConsultas();
            if (m_sis.isEditing()) m_sis.cancel();
        } catch (...) {
        }
    }
}

QWidget* TForm_sistema::aba(const QString& nome) const { return m_abas.value(nome); }

bool TForm_sistema::permitido(int guarda) const
{
    auto pode = [](const char* codigo) { return ui_common::acessoPermitido(QString::fromLatin1(codigo), false); };
    switch (Guarda(guarda)) {
    case Guarda::Livre:
        return true;
    case Guarda::Diretoria:
        return pode(core::access::Diretoria);
    case Guarda::FichaTempo:
        return pode(core::access::BloqueioFichaTempo);
    case Guarda::Debite:
        return pode(core::access::BloqueioDebite);
    case Guarda::ContadoresOrvane:
        return !TemAjusteShell(core::datamGer().instalacao(), DiferencaShell::ContadoresComAcesso) ||
               pode(core::access::ContadoresFaturaCpr);
    case Guarda::Administrador:
        return pode(core::access::AdministradorTeste);
    case Guarda::QuemBloqueio: {
        static const char* const kNiveis[] = {core::access::BloqueioFinanceiroNivel1, core::access::BloqueioFinanceiroNivel1,
                                              core::access::BloqueioFinanceiroNivel2, core::access::BloqueioFinanceiroNivel3,
                                              core::access::BloqueioFinanceiroNivel4, core::access::BloqueioFinanceiroNivel5,
                                              core::access::BloqueioFinanceiroNivel6, core::access::BloqueioFinanceiroNivel7};
        const int nivel = std::clamp(m_sis.isActive() ? m_sis.value(QStringLiteral("Quem_Bloqueio")).toInt() : 7, 0, 7);
        return pode(kNiveis[nivel]);
    }
    }
    return false;
}

// --- creation ---

void TForm_sistema::FormCreate()
{
    m_modoEdicaoInicial = core::ModoEdicaoPermissoes;
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    Btok = botao(this, "Btok", "&OK");
    Btgrava = botao(this, "Btgrava", "&Gravar");
    Btcancel = botao(this, "Btcancel", "&Cancela");
    botoes->addWidget(Btok);
    botoes->addWidget(Btgrava);
    botoes->addWidget(Btcancel);
    raiz->addLayout(botoes);
    Btok->setDefault(true);

    constroiAbas();

    ui::conecta(Btok, &QPushButton::clicked, this, [this] { BtokClick(); });
    ui::conecta(Btgrava, &QPushButton::clicked, this, [this] { BtgravaClick(); });
    ui::conecta(Btcancel, &QPushButton::clicked, this, [this] { BtcancelClick(); });
    connect(&m_sis, &db::RecordSet::stateChanged, this, [this] {
        m_botoesParametro = -1;
        atualizaEstado();
    });
    connect(&m_sis, &db::RecordSet::fieldChanged, this, [this] { atualizaDependencias(); });
    connect(&m_sis, &db::RecordSet::rowsReset, this, [this] {
        atualizaDependencias();
        atualizaEstado();
    });

    const QString instalacao = core::datamGer().instalacao();
    if (auto* b = controle(QStringLiteral("Budget_Horas"))) b->setVisible(TemAjusteShell(instalacao, DiferencaShell::OrcamentoHoras));
    PageControl1->setCurrentIndex(0);
    const bool ulmo = TemAjusteShell(instalacao, DiferencaShell::NumeroFaturaDebite);
    if (auto* w = controle(QStringLiteral("numfatura_deb"))) w->setVisible(ulmo);
    for (QWidget* w : m_acompanham.value(chave(QStringLiteral("numfatura_deb")))) w->setVisible(ulmo);
    if (PageControl2) PageControl2->setCurrentIndex(0);
    atualizaEstado();
    ui_common::AplicaRegrasTela(this);
}

QWidget* TForm_sistema::criaControle(const ColunaSistema& c, QWidget* pai)
{
    const QString coluna = QLatin1String(c.coluna);
    QWidget* controle = nullptr;
    QList<QWidget*> extras;
    auto linha = [&](QLineEdit* edit, const char* nomeBotao) {
        auto* caixa = new QWidget(pai);
        auto* l = new QHBoxLayout(caixa);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(edit, 1);
        auto* b = new QToolButton(caixa);
        b->setObjectName(QStringLiteral("btn") + coluna);
        b->setText(QStringLiteral("..."));
        b->setToolTip(s(nomeBotao));
        l->addWidget(b);
        extras << b;
        return std::pair{caixa, b};
    };
    switch (c.controle) {
    case Controle::Texto:
    case Controle::Digitos:
    case Controle::Inteiro:
    case Controle::Decimal:
    case Controle::Moeda: {
        auto* e = new QLineEdit(pai);
        if (c.controle == Controle::Digitos)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        if (c.controle == Controle::Inteiro) e->setValidator(new QIntValidator(e));
        if (c.controle == Controle::Moeda) e->setProperty("tag", 545);
        if (c.controle == Controle::Digitos && *c.mascara) e->setMaxLength(int(qstrlen(c.mascara)));
        db::bindEdit(e, &m_sis, coluna);
        if (c.controle == Controle::Moeda && *c.mascara) new FormatoExibicao(e, &m_sis, coluna, QLatin1String(c.mascara));
        controle = e;
        break;
    }
    case Controle::Data: {
        auto* d = new QDateEdit(pai);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        db::bindDateEdit(d, &m_sis, coluna);
        controle = d;
        break;
    }
    case Controle::Logico: {
        const QString legenda = s(c.legenda);
        if (legenda.size() <= kLegendaLonga) {
            auto* b = new QCheckBox(legenda, pai);
            b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed); // clicks beside the text do not tick it
            db::bindCheckBox(b, &m_sis, coluna, 1, 0);
            controle = b;
            break;
        }
        // A caption too long for one line wraps beside its box (a check box
        // never wraps its own text); clicking it ticks the box.
        auto* caixa = new QWidget(pai);
        caixa->setObjectName(QStringLiteral("pnl") + coluna);
        auto* l = new QHBoxLayout(caixa);
        l->setContentsMargins(0, 0, 0, 0);
        auto* b = new QCheckBox(caixa);
        b->setObjectName(coluna);
        b->setAccessibleName(legenda);
        if (*c.dica) b->setToolTip(s(c.dica));
        db::bindCheckBox(b, &m_sis, coluna, 1, 0);
        auto* lbl = new QLabel(legenda, caixa);
        lbl->setObjectName(QStringLiteral("lbl") + coluna);
        lbl->setWordWrap(true);
        lbl->setBuddy(b);
        lbl->installEventFilter(new LegendaClicavel(b, lbl));
        l->addWidget(b, 0, Qt::AlignTop);
        l->addWidget(lbl, 1);
        m_controles.insert(chave(coluna), b);
        m_acompanham[chave(coluna)] << lbl;
        return caixa;
    }
    case Controle::Radio: {
        auto* g = new QGroupBox(s(*c.legenda ? c.legenda : c.grupo), pai);
        auto* botoes = new QButtonGroup(g);
        auto* l = new QVBoxLayout(g);
        for (const auto& [valor, texto] : opcoes(c.opcoes)) {
            auto* r = new QRadioButton(texto, g);
            r->setObjectName(coluna + QLatin1Char('_') + QString::number(valor));
            botoes->addButton(r, valor);
            l->addWidget(r);
        }
        l->addStretch();
        new RadioLink(g, botoes, &m_sis, coluna);
        controle = g;
        break;
    }
    case Controle::Memo: {
        auto* m = new QPlainTextEdit(pai);
        db::bindMemo(m, &m_sis, coluna);
        controle = m;
        break;
    }
    case Controle::Lancamento:
    case Controle::Seletor: {
        auto* e = new QLineEdit(pai);
        db::bindEdit(e, &m_sis, coluna);
        e->setObjectName(coluna);
        auto [caixa, b] = linha(e, "Pesquisar");
        if (c.controle == Controle::Lancamento) {
            ui::conecta(b, &QToolButton::clicked, this, [this, e] { ChamaLan(e); });
        } else {
            const ColunaSistema* col = &c;
            ui::conecta(b, &QToolButton::clicked, this, [this, col] { ChamaSeletor(*col); });
        }
        if (coluna == QLatin1String("Cli_Padrao")) {
            lblNomeCliente = new QLabel(caixa);
            lblNomeCliente->setObjectName(QStringLiteral("lblNomeCliente"));
            lblNomeCliente->setMinimumWidth(200);
            static_cast<QHBoxLayout*>(caixa->layout())->addWidget(lblNomeCliente, 1);
        }
        m_controles.insert(chave(coluna), e);
        m_acompanham[chave(coluna)] << extras;
        caixa->setObjectName(QStringLiteral("pnl") + coluna);
        return caixa;
    }
    case Controle::Movimento:
    case Controle::Servico:
    case Controle::Cnae: {
        auto* cb = new QComboBox(pai);
        if (c.controle == Controle::Movimento)
            db::bindLookupCombo(cb, &m_sis, coluna, qryCodMov, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
        else if (c.controle == Controle::Servico)
            db::bindLookupCombo(cb, &m_sis, coluna, qryListaServico, QStringLiteral("codigo_servico"),
                                QStringLiteral("Exibicao"));
        else
            db::bindLookupCombo(cb, &m_sis, coluna, qryCnae, QStringLiteral("Codigo_CNAE"), QStringLiteral("Exibicao"));
        controle = cb;
        break;
    }
    case Controle::ArquivoWord:
    case Controle::PastaXml:
    case Controle::Imagem: {
        auto* e = new QLineEdit(pai);
        db::bindEdit(e, &m_sis, coluna);
        e->setObjectName(coluna);
        auto [caixa, b] = linha(e, c.controle == Controle::PastaXml ? "Selecionar pasta" : "Selecionar arquivo");
        const QString titulo = s(c.dica);
        if (c.controle == Controle::ArquivoWord) {
            ui::conecta(b, &QToolButton::clicked, this, [this, e, titulo, coluna] {
                const QString arquivo = ui::prompts().openFile(
                    titulo, QStringLiteral("c:\\"), s("Documentos Word (*.doc *.docx);;Todos os arquivos (*.*)"));
                if (arquivo.isEmpty()) return;
                editaLinha();
                m_sis.setValue(coluna, arquivo);
                e->setFocus();
            });
        } else if (c.controle == Controle::PastaXml) {
            ui::conecta(b, &QToolButton::clicked, this, [this, coluna] {
                const QString pasta =
                    ui::prompts().chooseFolder(s("Selecione uma pasta onde serão gravados os arquivos XML"), QString());
                if (pasta.isEmpty()) return;
                editaLinha();
                m_sis.setValue(coluna, pasta);
            });
        } else {
            e->setReadOnly(true);
            e->setProperty("tag", 777); // stays read-only whatever the row's state
            auto* limpa = new QToolButton(caixa);
            limpa->setObjectName(QStringLiteral("btnLimpa") + coluna);
            limpa->setText(s("Limpar"));
            static_cast<QHBoxLayout*>(caixa->layout())->addWidget(limpa);
            extras << limpa;
            ui::conecta(b, &QToolButton::clicked, this, [this, coluna] {
                const QString arquivo = ui::prompts().openFile(s("Imagem Para Impressão NFs-E"), QStringLiteral("c:\\"),
                                                               s("Imagens (*.bmp *.jpg *.jpeg *.png);;Todos os arquivos (*.*)"));
                if (arquivo.isEmpty()) return;
                editaLinha();
                m_sis.setValue(coluna, arquivo);
                carregaImagemNFSe();
            });
            ui::conecta(limpa, &QToolButton::clicked, this, [this, coluna] {
                editaLinha();
                m_sis.setValue(coluna, QVariant());
                carregaImagemNFSe();
            });
            imgNFSe = new QLabel(caixa);
            imgNFSe->setObjectName(QStringLiteral("imgNFSe"));
            imgNFSe->setFixedSize(161, 75);
            imgNFSe->setFrameShape(QFrame::Box);
            static_cast<QHBoxLayout*>(caixa->layout())->addWidget(imgNFSe);
        }
        m_controles.insert(chave(coluna), e);
        m_acompanham[chave(coluna)] << extras;
        caixa->setObjectName(QStringLiteral("pnl") + coluna);
        return caixa;
    }
    case Controle::Nivel: {
        cmbQuemBloqueio = new QComboBox(pai);
        for (const auto& item : opcoes(c.opcoes)) cmbQuemBloqueio->addItem(item.second, item.first);
        ui::conecta(cmbQuemBloqueio, &QComboBox::activated, this, [this] { editaLinha(); });
        controle = cmbQuemBloqueio;
        break;
    }
    }
    controle->setObjectName(coluna);
    if (*c.dica) controle->setToolTip(s(c.dica));
    m_controles.insert(chave(coluna), controle);
    return controle;
}

void TForm_sistema::constroiAbas()
{
    // The lookups the drop-down lists read.
    qryCodMov = new db::RecordSet(this);
    qryCodMov->setObjectName(QStringLiteral("qryCodMov"));
    qryCodMov->setSql(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    qryListaServico = new db::RecordSet(this);
    qryListaServico->setObjectName(QStringLiteral("qryListaServico"));
    qryListaServico->setSql(QStringLiteral(
        "SELECT codigo_servico, codigo_servico || ' - ' || COALESCE(descricao_servico, '') AS Exibicao "
        "FROM rirod_lista_servico ORDER BY CASE LENGTH(codigo_servico) WHEN 1 THEN '0' || codigo_servico || '.00' "
        "WHEN 2 THEN codigo_servico || '.00' WHEN 4 THEN '0' || codigo_servico ELSE codigo_servico END"));
    qryCnae = new db::RecordSet(this);
    qryCnae->setObjectName(QStringLiteral("qryCnae"));
    qryCnae->setSql(QStringLiteral("SELECT Codigo_CNAE, Codigo_CNAE || ' - ' || COALESCE(Descricao, '') AS Exibicao "
                                   "FROM rirod_cnae ORDER BY Codigo_CNAE"));

    // Pages, in order; "NFSe/<inner>" pages go into the inner tab widget.
    struct Pagina {
        QWidget* conteudo;
        QGridLayout* grade;
        QHash<QString, QGroupBox*> grupos;
        QVBoxLayout* solto;
        QList<QWidget*> ordem; // the groups in the order they appear
    };
    QHash<QString, Pagina> paginas;
    for (const char* nome : abasSistema()) {
        const QString n = s(nome);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* conteudo = new QWidget;
        auto* v = new QVBoxLayout(conteudo);
        auto* solto = new QVBoxLayout;
        v->addLayout(solto);
        auto* g = new QGridLayout;
        v->addLayout(g);
        v->addStretch();
        scroll->setWidget(conteudo);
        if (n.startsWith(QLatin1String("NFSe/"))) {
            if (!PageControl2) {
                PageControl2 = new QTabWidget;
                PageControl2->setObjectName(QStringLiteral("PageControl2"));
                PageControl1->addTab(PageControl2, QStringLiteral("NFSe"));
                m_abas.insert(QStringLiteral("NFSe"), PageControl2);
            }
            PageControl2->addTab(scroll, n.mid(5));
        } else {
            PageControl1->addTab(scroll, n);
        }
        m_abas.insert(n, scroll);
        paginas.insert(n, Pagina{conteudo, g, {}, solto, {}});
    }

    for (const ColunaSistema& c : colunasSistema()) {
        Pagina& p = paginas[s(c.aba)];
        const QString grupo = s(c.grupo);
        QWidget* pai = p.conteudo;
        QFormLayout* form = nullptr;
        if (!grupo.isEmpty() && c.controle != Controle::Radio) {
            QGroupBox* g = p.grupos.value(grupo);
            if (!g) {
                g = new QGroupBox(grupo, p.conteudo);
                new QFormLayout(g);
                p.ordem << g;
                p.grupos.insert(grupo, g);
            }
            pai = g;
            form = static_cast<QFormLayout*>(g->layout());
        } else if (c.controle == Controle::Radio && !grupo.isEmpty() && *c.legenda) {
            // A radio group inside a group of other controls.
            QGroupBox* g = p.grupos.value(grupo);
            if (g) {
                pai = g;
                form = static_cast<QFormLayout*>(g->layout());
            }
        }
        QWidget* w = criaControle(c, pai);
        if (c.controle == Controle::Radio && !form) {
            p.ordem << w;
            p.grupos.insert(grupo.isEmpty() ? QString::fromLatin1(c.coluna) : grupo, static_cast<QGroupBox*>(w));
        } else if (!form) {
            if (c.controle == Controle::Logico || c.controle == Controle::Radio) {
                p.solto->addWidget(w);
            } else {
                auto* lbl = new QLabel(s(c.legenda), p.conteudo);
                lbl->setObjectName(QStringLiteral("lbl") + QLatin1String(c.coluna));
                lbl->setWordWrap(true);
                lbl->setBuddy(w);
                m_acompanham[chave(QLatin1String(c.coluna))] << lbl;
                p.solto->addWidget(lbl);
                p.solto->addWidget(w);
            }
        } else if (c.controle == Controle::Logico || c.controle == Controle::Radio) {
            form->addRow(w);
        } else {
            auto* lbl = new QLabel(s(c.legenda), pai);
            lbl->setObjectName(QStringLiteral("lbl") + QLatin1String(c.coluna));
            lbl->setBuddy(w);
            if (*c.dica && c.controle != Controle::ArquivoWord) lbl->setToolTip(s(c.dica));
            m_acompanham[chave(QLatin1String(c.coluna))] << lbl;
            if (qstrlen(c.legenda) > 45) {
                // A long caption wraps on a row of its own, above its control.
                lbl->setWordWrap(true);
                form->addRow(lbl);
                form->addRow(w);
            } else {
                form->addRow(lbl, w);
            }
        }
        if (c.oculto) {
            w->setVisible(false);
            for (QWidget* a : m_acompanham.value(chave(QLatin1String(c.coluna)))) a->setVisible(false);
        }
    }

    // Groups two by two; a group too wide for half the page takes a row of its own.
    for (Pagina& p : paginas) {
        int linha = 0, coluna = 0;
        for (QWidget* g : p.ordem) {
            const bool largo = g->sizeHint().width() > 470;
            if (largo && coluna == 1) {
                ++linha;
                coluna = 0;
            }
            p.grade->addWidget(g, linha, coluna, 1, largo ? 2 : 1);
            if (largo || coluna == 1) {
                ++linha;
                coluna = 0;
            } else {
                coluna = 1;
            }
        }
    }

    // Fixed texts beside the columns.
    if (auto* g = paginas[s("Outros")].grupos.value(s("Controle de pastas/processos"))) {
        auto* form = static_cast<QFormLayout*>(g->layout());
        int linhaMascara = 0;
        QFormLayout::ItemRole papel;
        form->getWidgetPosition(controle(QStringLiteral("Mask_Num_Proc")), &linhaMascara, &papel);
        form->insertRow(std::max(linhaMascara, 0), new QLabel(s("CCCC-"), g));
        auto* nota = new QLabel(s("T Tribunais, P Projetos, U UF , C numeração por cliente, S numeração por Código e X "
                                  "sequencial."),
                                g);
        nota->setWordWrap(true);
        static_cast<QFormLayout*>(g->layout())->addRow(nota);
    }
    {
        auto* nota = new QLabel(s("Use %P para representar o código do processo. Os parâmetros %C (Comarca) e %N (número do "
                                  "processo) são utilizados somente pelo Tribunal de Justiça de Minas Gerais."),
                                paginas[s("Integração - TJ")].conteudo);
        nota->setWordWrap(true);
        paginas[s("Integração - TJ")].solto->addWidget(nota);
        auto* img = new QLabel(s("Resolução da Imagem deve ser 161(Comprimento) por 75(Altura) pixels"));
        if (auto* g = paginas[s("NFSe/Dados Gerais NFS-e Belo Horizonte")].grupos.value(s("Configuração Imagem Relatório")))
            static_cast<QFormLayout*>(g->layout())->addRow(img);
    }
    pnlVault = paginas[s("GED")].grupos.value(s("Vault"));
    if (pnlVault) pnlVault->setObjectName(QStringLiteral("pnlVault"));

    constroiAdicionais(paginas[s("Adicionais Sobre Hora Básica")].conteudo);
    constroiRetencoes(paginas[s("Retenções")].conteudo);
    if (pnlVault) constroiGed(pnlVault);
    constroiNovaLima(paginas[s(kAbaNovaLima)].conteudo);
    constroiAbasPastas(paginas[s("Config Abas de pastas")].conteudo);
    {
        auto* b = botao(paginas[s("Customizações")].conteudo, "btnHabilitarComponentes",
                        "Habilitar/Desabilitar alteração de componentes (só nesta sessão)");
        paginas[s("Customizações")].solto->addWidget(b);
        ui::conecta(b, &QPushButton::clicked, this, [this] { HabilitarComponentesClick(); });
    }
    constroiBloqueios(paginas[s("Bloqueio Lançamento")].conteudo);
    constroiHistorico(paginas[s("Histórico de Rateios")].conteudo);

    painelParametros = new PainelParametros(core::datamGer().qryParametros(), paginas[s("Novos Parâmetros")].conteudo);
    paginas[s("Novos Parâmetros")].solto->addWidget(painelParametros);
    connect(painelParametros, &PainelParametros::editarHabilitadoMudou, this, [this](bool habilitado) {
        m_botoesParametro = habilitado ? 1 : 0;
        atualizaEstado();
    });
    connect(painelParametros, &PainelParametros::parametroSalvo, this, [this] { preencheParametros(); });

    // Dependencies by a click.
    if (auto* b = qobject_cast<QCheckBox*>(controle(QStringLiteral("vara_separada")))) {
        ui::conecta(b, &QCheckBox::clicked, this, [](bool marcado) {
            if (marcado) ui::warning(s("Para o correto funcionamento do parâmetro, é necessário migrar as distribuições."));
        });
    }
    if (auto* b = qobject_cast<QCheckBox*>(controle(QStringLiteral("OutraParte_Obrig")))) {
        ui::conecta(b, &QCheckBox::clicked, this, [this](bool marcado) {
            if (marcado || !m_sis.isEditing()) return;
            m_sis.setValue(QStringLiteral("SetorCusto"), 0);
            m_sis.setValue(QStringLiteral("SetorOutraParte"), QString());
        });
    }
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == PageControl2 && m_mostrado) carregaImagemNFSe();
        atualizaEstado();
    });
    if (PageControl2) ui::conecta(PageControl2, &QTabWidget::currentChanged, this, [this] { atualizaEstado(); });
}

// A side table's grid: the shared grid tools (cell painter following the
// record set's state, per-user layout restored when the screen is shown and
// saved when it closes).
ui_common::Grid* TForm_sistema::gradeLigada(QWidget* pai, const char* nome, db::RecordSet* rs,
                                            const QList<ui_common::ColunaGrid>& colunas)
{
    auto* g = new ui_common::Grid(pai);
    g->setObjectName(QLatin1String(nome));
    ui_common::bindGrid(g, rs, colunas);
    g->setStateProvider([rs] { return rs->state(); });
    m_grades << g;
    return g;
}

void TForm_sistema::constroiAdicionais(QWidget* pagina)
{
    qryAdicional = new db::RecordSet(this);
    qryAdicional->setObjectName(QStringLiteral("TAdicional"));
    qryAdicional->setSql(QStringLiteral("SELECT A.id_adicional, A.codigo, A.valor FROM Rirod_AdicionalFicha A ORDER BY A.id_adicional"));
    qryAdicional->setUpdateTable(QStringLiteral("Rirod_AdicionalFicha"), {QStringLiteral("id_adicional")});
    qryAdicional->addField(QStringLiteral("id_adicional"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    qryAdicional->addField(QStringLiteral("codigo"), db::ColumnType::Text, 15).setVisible(false);
    qryAdicional->addLookupField(QStringLiteral("DescricaoServico"), db::ColumnType::Text, QStringLiteral("codigo"),
                                 [](const QVariant& codigo) {
                                     return core::database().scalar(
                                         QStringLiteral("SELECT Descricao FROM Rirod_Codigo WHERE Codigo = :c"),
                                         {{QStringLiteral("c"), codigo}});
                                 })
        .setDisplayLabel(s("Tipo de Serviço"));
    qryAdicional->addField(QStringLiteral("valor"), db::ColumnType::Real).setDisplayLabel(s("Adicional (%)"));
    qryAdicional->beforePost = [](db::RecordSet& rs) {
        if (!core::TDatam_Ger::AdicionalValido(rs.value(QStringLiteral("codigo")), rs.value(QStringLiteral("valor"))))
            throw ui::Abort();
    };

    pnlAdicionais = new QGroupBox(s("Percentual adicionado sobre o valor Básico da hora somente sobre os serviços escolhidos."),
                                  pagina);
    pnlAdicionais->setObjectName(QStringLiteral("pnlAdicionais"));
    auto* l = new QVBoxLayout(pnlAdicionais);
    auto* g = gradeLigada(pnlAdicionais, "grdAdicional", qryAdicional,
                          {{QStringLiteral("DescricaoServico"), {}, 320}, {QStringLiteral("valor"), {}, 100}});
    l->addWidget(g);
    auto* servico = new QHBoxLayout;
    auto* lbl = new QLabel(s("Tipo de Serviço"), pnlAdicionais);
    auto* cbServico = new QComboBox(pnlAdicionais);
    cbServico->setObjectName(QStringLiteral("cmbTipoServico"));
    auto* edtValor = new QLineEdit(pnlAdicionais);
    edtValor->setObjectName(QStringLiteral("edtAdicional"));
    db::bindLookupCombo(cbServico, qryAdicional, QStringLiteral("codigo"), core::datamGer().lookup(QStringLiteral("Tcodigo")),
                        QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    db::bindEdit(edtValor, qryAdicional, QStringLiteral("valor"));
    servico->addWidget(lbl);
    servico->addWidget(cbServico, 1);
    servico->addWidget(new QLabel(s("Adicional (%)"), pnlAdicionais));
    servico->addWidget(edtValor);
    l->addLayout(servico);
    auto* botoes = new QHBoxLayout;
    auto* inserir = botao(pnlAdicionais, "btnInserirAdicional", "Inserir");
    auto* gravar = botao(pnlAdicionais, "btnGravarAdicional", "Gravar");
    auto* apagar = botao(pnlAdicionais, "btnApagarAdicional", "Apagar");
    auto* cancela = botao(pnlAdicionais, "btnCancelaAdicional", "Cancela");
    for (auto* b : {inserir, gravar, apagar, cancela}) botoes->addWidget(b);
    botoes->addStretch();
    l->addLayout(botoes);
    static_cast<QVBoxLayout*>(pagina->layout())->insertWidget(2, pnlAdicionais);
    auto estado = [=, this] { estadoBotoes(qryAdicional, inserir, gravar, apagar, cancela); };
    connect(qryAdicional, &db::RecordSet::stateChanged, this, estado);
    connect(qryAdicional, &db::RecordSet::rowsReset, this, estado);
    estado();
    auto releLookup = [] {
        if (auto* t = core::datamGer().lookup(QStringLiteral("TAdicional")); t && t->isActive()) t->refresh();
    };
    ui::conecta(inserir, &QPushButton::clicked, this, [this] { qryAdicional->append(); });
    ui::conecta(gravar, &QPushButton::clicked, this, [this, releLookup] {
        if (!ui_common::VerificaCamposObrigatorios(this, qryAdicional, s("gravar o adicional"))) return;
        core::GravaDataSet(*qryAdicional, QStringLiteral("Rirod_AdicionalFicha"));
        releLookup();
    });
    ui::conecta(apagar, &QPushButton::clicked, this, [this, releLookup] {
        if (!core::Confirma(s("Tem certeza que deseja excluir este Adicional?"))) return;
        core::ApagaDataSet(*qryAdicional, true);
        releLookup();
    });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { qryAdicional->cancel(); });
}

void TForm_sistema::constroiRetencoes(QWidget* pagina)
{
    qryRetencao = new db::RecordSet(this);
    qryRetencao->setObjectName(QStringLiteral("qryRetencao"));
    qryRetencao->setSql(QStringLiteral("SELECT codigo FROM rirod_tipolan_retencao ORDER BY codigo"));
    qryRetencao->setUpdateTable(QStringLiteral("rirod_tipolan_retencao"), {QStringLiteral("codigo")});
    qryRetencao->addField(QStringLiteral("codigo"), db::ColumnType::Text, 20).setDisplayLabel(s("Código"));
    qryRetencao->addLookupField(QStringLiteral("DescricaoTipoLan"), db::ColumnType::Text, QStringLiteral("codigo"),
                                [](const QVariant& codigo) {
                                    return core::database().scalar(
                                        QStringLiteral("SELECT Descricao FROM rirod_tipolan WHERE Codigo = :c"),
                                        {{QStringLiteral("c"), codigo}});
                                })
        .setDisplayLabel(s("Tipo de Lançamento"));
    auto* g = new QGroupBox(s("Tipos de lançamento que não serão utilizados no cálculo de retenção"), pagina);
    auto* l = new QVBoxLayout(g);
    auto* grid = gradeLigada(g, "grdRetencao", qryRetencao,
                             {{QStringLiteral("codigo"), {}, 120}, {QStringLiteral("DescricaoTipoLan"), {}, 320}});
    l->addWidget(grid);
    auto* linha = new QHBoxLayout;
    auto* edt = new QLineEdit(g);
    edt->setObjectName(QStringLiteral("edtTipoLanRetencao"));
    db::bindEdit(edt, qryRetencao, QStringLiteral("codigo"));
    auto* pesquisa = new QToolButton(g);
    pesquisa->setObjectName(QStringLiteral("btnTipoLanRetencao"));
    pesquisa->setText(QStringLiteral("..."));
    linha->addWidget(new QLabel(s("Tipo de Lançamento"), g));
    linha->addWidget(edt, 1);
    linha->addWidget(pesquisa);
    l->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    auto* inserir = botao(g, "btnInserirRetencao", "Inserir");
    auto* gravar = botao(g, "btnGravarRetencao", "Gravar");
    auto* cancela = botao(g, "btnCancelaRetencao", "Cancela");
    auto* apagar = botao(g, "btnApagarRetencao", "Apagar");
    for (auto* b : {inserir, gravar, cancela, apagar}) botoes->addWidget(b);
    botoes->addStretch();
    l->addLayout(botoes);
    static_cast<QVBoxLayout*>(pagina->layout())->insertWidget(2, g);
    auto estado = [=, this] { estadoBotoes(qryRetencao, inserir, gravar, apagar, cancela); };
    connect(qryRetencao, &db::RecordSet::stateChanged, this, estado);
    connect(qryRetencao, &db::RecordSet::rowsReset, this, estado);
    estado();
    ui::conecta(pesquisa, &QToolButton::clicked, this, [this, edt] {
        if (!qryRetencao->isActive()) return;
        if (!qryRetencao->isEditing()) qryRetencao->append();
        qryRetencao->setValue(QStringLiteral("codigo"),
                              ui_common::escolheCodigo(QStringLiteral("IniciaLan"), edt->text()));
    });
    ui::conecta(inserir, &QPushButton::clicked, this, [this] { qryRetencao->append(); });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] {
        if (ui_common::VerificaCamposObrigatorios(this, qryRetencao, s("gravar o tipo de lançamento")))
            core::GravaDataSet(*qryRetencao);
    });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { qryRetencao->cancel(); });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] {
        if (ui::confirm(s("Tem certeza que deseja excluir este registro?"))) core::ApagaDataSet(*qryRetencao, true);
    });
}

void TForm_sistema::constroiGed(QWidget* painelVault)
{
    qryAreaGed = new db::RecordSet(this);
    qryAreaGed->setObjectName(QStringLiteral("qryAreaGed"));
    qryAreaGed->setSql(QStringLiteral("SELECT DISTINCT Tabela_OR FROM Rirod_Ged_Main WHERE Tabela_OR IS NOT NULL ORDER BY Tabela_OR"));
    qryGedModelos = new db::RecordSet(this);
    qryGedModelos->setObjectName(QStringLiteral("qryGedModelos"));
    qryGedModelos->setSql(QStringLiteral("SELECT GM_id, GM_Descricao, GM_Tipo, GM_path, GM_Area_ged, GM_setor "
                                         "FROM Rirod_Ged_modelos ORDER BY GM_id"));
    qryGedModelos->setUpdateTable(QStringLiteral("Rirod_Ged_modelos"), {QStringLiteral("GM_id")});
    qryGedModelos->addField(QStringLiteral("GM_id"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    qryGedModelos->addField(QStringLiteral("GM_Descricao"), db::ColumnType::Text, 100)
        .setDisplayLabel(s("Descricao"))
        .setRequired();
    qryGedModelos->addField(QStringLiteral("GM_Tipo"), db::ColumnType::Text, 20).setDisplayLabel(s("Tipo"));
    qryGedModelos->addField(QStringLiteral("GM_path"), db::ColumnType::Text, 255).setDisplayLabel(s("Arquivo")).setRequired();
    qryGedModelos->addField(QStringLiteral("GM_Area_ged"), db::ColumnType::Text, 60).setDisplayLabel(s("Area GED"));
    qryGedModelos->addField(QStringLiteral("GM_setor"), db::ColumnType::Text, 10).setVisible(false);

    auto* form = static_cast<QFormLayout*>(painelVault->layout());
    auto* nota = new QLabel(s("Insira os modelos de arquivo 'Criar DOC' que queira disponibilizar no GED para o usuário. Se for "
                              "um arquivo gravado, escolha o tipo 'Arquivo' se for um arquivo do GED, escolha tipo 'GED' e "
                              "digite o número( ID ) no campo 'Arquivo' sem a versão deste."),
                            painelVault);
    nota->setWordWrap(true);
    form->addRow(nota);
    auto* g = gradeLigada(painelVault, "grdGedModelos", qryGedModelos,
                          {{QStringLiteral("GM_Descricao"), {}, 170},
                           {QStringLiteral("GM_Tipo"), {}, 60},
                           {QStringLiteral("GM_path"), {}, 180},
                           {QStringLiteral("GM_Area_ged"), {}, 100}});
    g->setMinimumHeight(140);
    form->addRow(g);
    auto* edtDescricao = new QLineEdit(painelVault);
    edtDescricao->setObjectName(QStringLiteral("edtGM_Descricao"));
    db::bindEdit(edtDescricao, qryGedModelos, QStringLiteral("GM_Descricao"));
    auto* cbTipo = new QComboBox(painelVault);
    cbTipo->setObjectName(QStringLiteral("cmbGM_Tipo"));
    cbTipo->addItems({s("Arquivo"), s("GED")});
    db::bindComboBox(cbTipo, qryGedModelos, QStringLiteral("GM_Tipo"));
    auto* edtPath = new QLineEdit(painelVault);
    edtPath->setObjectName(QStringLiteral("edtGM_path"));
    db::bindEdit(edtPath, qryGedModelos, QStringLiteral("GM_path"));
    auto* btnPath = new QToolButton(painelVault);
    btnPath->setObjectName(QStringLiteral("btnGM_path"));
    btnPath->setText(QStringLiteral("..."));
    auto* caixaPath = new QHBoxLayout;
    caixaPath->addWidget(edtPath, 1);
    caixaPath->addWidget(btnPath);
    auto* cbArea = new QComboBox(painelVault);
    cbArea->setObjectName(QStringLiteral("cmbGM_Area_ged"));
    db::bindLookupCombo(cbArea, qryGedModelos, QStringLiteral("GM_Area_ged"), qryAreaGed, QStringLiteral("Tabela_OR"),
                        QStringLiteral("Tabela_OR"));
    form->addRow(s("Descricao"), edtDescricao);
    form->addRow(s("Tipo"), cbTipo);
    form->addRow(s("Arquivo"), caixaPath);
    form->addRow(s("Area GED"), cbArea);
    auto* navegador = new QHBoxLayout;
    auto* inserir = botao(painelVault, "btnInserirModelo", "Inserir");
    auto* apagar = botao(painelVault, "btnApagarModelo", "Apagar");
    auto* editar = botao(painelVault, "btnEditarModelo", "Editar");
    auto* gravar = botao(painelVault, "btnGravarModelo", "Gravar");
    auto* cancela = botao(painelVault, "btnCancelaModelo", "Cancela");
    for (auto* b : {inserir, apagar, editar, gravar, cancela}) navegador->addWidget(b);
    navegador->addStretch();
    form->addRow(navegador);
    auto estado = [=, this] {
        estadoBotoes(qryGedModelos, inserir, gravar, apagar, cancela);
        editar->setEnabled(qryGedModelos->isActive() && !qryGedModelos->isEditing() && !qryGedModelos->isEmpty());
    };
    connect(qryGedModelos, &db::RecordSet::stateChanged, this, estado);
    connect(qryGedModelos, &db::RecordSet::rowsReset, this, estado);
    estado();
    ui::conecta(inserir, &QPushButton::clicked, this, [this] { qryGedModelos->append(); });
    ui::conecta(editar, &QPushButton::clicked, this, [this] { qryGedModelos->edit(); });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] {
        if (ui_common::VerificaCamposObrigatorios(this, qryGedModelos, s("gravar o modelo")))
            core::GravaDataSet(*qryGedModelos);
    });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { qryGedModelos->cancel(); });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] {
        if (ui::confirm(s("Tem certeza que deseja excluir este registro?"))) core::ApagaDataSet(*qryGedModelos, true);
    });
    ui::conecta(btnPath, &QToolButton::clicked, this, [this] {
        if (!qryGedModelos->isActive() || qryGedModelos->value(QStringLiteral("GM_Tipo")).toString() != QLatin1String("Arquivo"))
            return;
        const QString arquivo =
            ui::prompts().openFile(s("Modelo de documento"), QCoreApplication::applicationDirPath(), s("Todos os arquivos (*.*)"));
        if (arquivo.isEmpty()) return;
        if (!qryGedModelos->isEditing()) qryGedModelos->edit();
        qryGedModelos->setValue(QStringLiteral("GM_path"), arquivo);
    });
}

void TForm_sistema::constroiNovaLima(QWidget* pagina)
{
    QHash<QString, QGroupBox*> grupos;
    auto* v = static_cast<QVBoxLayout*>(pagina->layout());
    int posicao = 0;
    for (const CampoNovaLima& c : kNovaLima) {
        const QString grupo = s(c.grupo);
        QGroupBox* g = grupos.value(grupo);
        if (!g) {
            g = new QGroupBox(grupo, pagina);
            new QFormLayout(g);
            v->insertWidget(posicao++, g);
            grupos.insert(grupo, g);
        }
        auto* e = new QLineEdit(g);
        e->setObjectName(QLatin1String(c.sigla));
        const bool segredo = core::ParametroSegredo(QLatin1String(c.sigla));
        if (segredo) e->setEchoMode(QLineEdit::Password);
        auto* form = static_cast<QFormLayout*>(g->layout());
        if (QLatin1String(c.sigla) == QLatin1String("Certificado_NovaLima")) {
            form->addRow(new QLabel(s("Para obter esse número, acesse o Internet Explorer, menu \"Ferramentas / Opções da "
                                      "Internet / Conteúdo / \" e \"Certificados / Exibir / Detalhes / Número de série\" "),
                                    g));
            auto* caixa = new QHBoxLayout;
            caixa->addWidget(e, 1);
            auto* b = botao(g, "btnCertificado", "Arquivo do certificado...");
            b->setToolTip(s("Lê o número de série de um certificado digital (arquivo PKCS#12, .pfx ou .p12)"));
            caixa->addWidget(b);
            ui::conecta(b, &QPushButton::clicked, this, [this] { CertificadoClick(); });
            form->addRow(s(c.legenda), caixa);
        } else if (QLatin1String(c.sigla) == QLatin1String("SchemaNFSe_NL")) {
            form->addRow(s(c.legenda), e);
            form->addRow(new QLabel(s("Estes arquivos possuem a extensão .XSD e foram enviados juntamente com a versão do "
                                      "Lavrix"),
                                    g));
        } else {
            form->addRow(s(c.legenda), e);
        }
        if (segredo) e->setPlaceholderText(s("(mantida se vazia)"));
        m_parametros.insert(QLatin1String(c.sigla), e);
    }
}

void TForm_sistema::constroiAbasPastas(QWidget* pagina)
{
    auto* v = static_cast<QVBoxLayout*>(pagina->layout());
    auto* g = new QGroupBox(s("Parâmetros"), pagina);
    auto* l = new QVBoxLayout(g);
    chkAbaProdutoPastas = new QCheckBox(s("Aba Produtos"), g);
    chkAbaProdutoPastas->setObjectName(QStringLiteral("AbaProdutoPastas"));
    chkAbaTrabalhistaPastas = new QCheckBox(s("Aba Trabalhista"), g);
    chkAbaTrabalhistaPastas->setObjectName(QStringLiteral("AbaTrabalhistaPastas"));
    l->addWidget(chkAbaProdutoPastas);
    l->addWidget(chkAbaTrabalhistaPastas);
    v->insertWidget(2, g);
    for (auto* b : {chkAbaProdutoPastas, chkAbaTrabalhistaPastas})
        ui::conecta(b, &QCheckBox::clicked, this, [this] { editaLinha(); });
}

void TForm_sistema::constroiBloqueios(QWidget* pagina)
{
    qryBloqueios = new db::RecordSet(this);
    qryBloqueios->setObjectName(QStringLiteral("qryBloqueios"));
    qryBloqueios->setSql(QStringLiteral("SELECT B.USUARIO, B.TIPOLAN, T.Descricao FROM RIROD_BLOQUEIOTIPOLAN B "
                                        "LEFT JOIN rirod_tipolan T ON T.Codigo = B.TIPOLAN ORDER BY B.USUARIO, B.TIPOLAN"));
    qryBloqueios->addField(QStringLiteral("USUARIO"), db::ColumnType::Text).setDisplayLabel(s("Usuário"));
    qryBloqueios->addField(QStringLiteral("TIPOLAN"), db::ColumnType::Text).setDisplayLabel(s("Tipo Lançamento"));
    qryBloqueios->addField(QStringLiteral("Descricao"), db::ColumnType::Text).setDisplayLabel(s("Descrição"));
    auto* v = static_cast<QVBoxLayout*>(pagina->layout());
    auto* corpo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    grdBloqueios = grade(pagina, "grdBloqueios");
    db::bindView(grdBloqueios, qryBloqueios);
    grdBloqueios->setColumnWidth(0, 110);
    grdBloqueios->setColumnWidth(1, 130);
    esquerda->addWidget(new QLabel(s("Bloqueios cadastrados:"), pagina));
    esquerda->addWidget(grdBloqueios, 1);
    auto* excluir = botao(pagina, "btnExcluirBloqueio", "Excluir");
    esquerda->addWidget(excluir);
    auto* direita = new QVBoxLayout;
    cmbUsuarios = new QComboBox(pagina);
    cmbUsuarios->setObjectName(QStringLiteral("cmbUsuarios"));
    direita->addWidget(new QLabel(s("Usuários:"), pagina));
    direita->addWidget(cmbUsuarios);
    lstTipoLan = new QListWidget(pagina);
    lstTipoLan->setObjectName(QStringLiteral("lstTipoLan"));
    lstTipoLan->setSelectionMode(QAbstractItemView::MultiSelection);
    lstTipoLan->setMinimumHeight(260);
    direita->addWidget(new QLabel(s("Tipos de lançamento:"), pagina));
    direita->addWidget(lstTipoLan, 1);
    auto* gravar = botao(pagina, "btnGravarBloqueio", "Gravar");
    direita->addWidget(gravar);
    corpo->addLayout(esquerda, 1);
    corpo->addLayout(direita, 1);
    v->insertLayout(2, corpo);
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { GravarBloqueioClick(); });
    ui::conecta(excluir, &QPushButton::clicked, this, [this] { ExcluirBloqueioClick(); });
}

void TForm_sistema::constroiHistorico(QWidget* pagina)
{
    auto* v = static_cast<QVBoxLayout*>(pagina->layout());
    auto* g = new QGroupBox(s("Histórico de Rateios"), pagina);
    auto* l = new QHBoxLayout(g);
    lstHistorico = new QListWidget(g);
    lstHistorico->setObjectName(QStringLiteral("lstHistorico"));
    l->addWidget(lstHistorico, 1);
    auto* botoes = new QVBoxLayout;
    btnGravarHistorico = botao(g, "btnGravarHistorico", "Gravar Histórico");
    btnExcluirHistorico = botao(g, "btnExcluirHistorico", "Excluir Histórico");
    botoes->addWidget(btnGravarHistorico);
    botoes->addWidget(btnExcluirHistorico);
    botoes->addStretch();
    l->addLayout(botoes);
    v->insertWidget(2, g);
    auto* r = new QGroupBox(s("Recalcular Rateios de Projetos "), pagina);
    r->setObjectName(QStringLiteral("grpRecalcular"));
    auto* lr = new QHBoxLayout(r);
    auto* projetos = botao(r, "btnProjetos", "Multi-seleção de projetos");
    auto* recalcular = botao(r, "btnRecalcularRateios", "Recalcular Rateios");
    lr->addWidget(projetos);
    lr->addWidget(recalcular);
    lr->addStretch();
    v->insertWidget(3, r);
    ui::conecta(btnGravarHistorico, &QPushButton::clicked, this, [this] { GravarHistoricoClick(); });
    ui::conecta(btnExcluirHistorico, &QPushButton::clicked, this, [this] { ExcluirHistoricoClick(); });
    ui::conecta(projetos, &QPushButton::clicked, this, [this] { ProjetosClick(); });
    ui::conecta(recalcular, &QPushButton::clicked, this, [this] { RecalcularRateiosClick(); });
}

// --- showing ---

void TForm_sistema::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    ui::executa(this, [this] { FormShow(); });
}

void TForm_sistema::FormShow()
{
    painelParametros->reabre();
    core::datamGer().RefreshSistema();
    core::datamGer().RefreshAdvOutraParte();
    aplicaGuardas();
    if (m_sis.isActive()) cmbQuemBloqueio->setCurrentIndex(std::clamp(m_sis.value(QStringLiteral("Quem_Bloqueio")).toInt(), 0, 7));
    mostraNomeCliente();
    abreConsultas();
    preencheParametros();
    atualizaDependencias();
    atualizaEstado();
    ui_common::ConfiguraComponentes(this);
    for (ui_common::Grid* g : m_grades) ui_common::RestauraLayoutGrid(this, g);
}

void TForm_sistema::aplicaGuardas()
{
    for (const ColunaSistema& c : colunasSistema()) {
        if (c.guarda == Guarda::Livre) continue;
        const bool pode = permitido(int(c.guarda));
        if (QWidget* w = controle(QLatin1String(c.coluna))) w->setEnabled(pode);
        for (QWidget* a : m_acompanham.value(chave(QLatin1String(c.coluna))))
            if (qobject_cast<QAbstractButton*>(a)) a->setEnabled(pode);
    }
}

void TForm_sistema::abreConsultas()
{
    for (db::RecordSet* rs : {qryCodMov, qryAreaGed, qryGedModelos, qryBloqueios, qryRetencao, qryListaServico, qryCnae,
                              qryAdicional})
        abre(rs);
    cmbUsuarios->clear();
    auto u = core::database().select(QStringLiteral("SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Codigo"));
    while (u.next())
        cmbUsuarios->addItem(u.value(0).toString() + QStringLiteral(" - ") + u.value(1).toString(), u.value(0).toString());
    cmbUsuarios->setCurrentIndex(-1);
    lstTipoLan->clear();
    auto t = core::database().select(QStringLiteral("SELECT Codigo, Descricao FROM rirod_tipolan ORDER BY Codigo"));
    while (t.next()) {
        auto* item = new QListWidgetItem(t.value(0).toString() + QStringLiteral(" - ") + t.value(1).toString(), lstTipoLan);
        item->setData(Qt::UserRole, t.value(0).toString());
    }
    reabreHistorico();
}

void TForm_sistema::fechaConsultas()
{
    for (db::RecordSet* rs : {qryCodMov, qryAreaGed, qryGedModelos, qryBloqueios, qryRetencao, qryListaServico, qryCnae,
                              qryAdicional})
        if (rs) {
            if (rs->isEditing()) rs->cancel();
            rs->close();
        }
}

void TForm_sistema::reabreHistorico()
{
    lstHistorico->clear();
    for (const QDateTime& d : DatasHistoricoRateios(core::database())) {
        auto* item = new QListWidgetItem(d.date().toString(QStringLiteral("dd/MM/yyyy")), lstHistorico);
        item->setData(Qt::UserRole, d);
    }
}

void TForm_sistema::mostraNomeCliente()
{
    if (!lblNomeCliente) return;
    const QString cliente = m_sis.isActive() ? m_sis.value(QStringLiteral("Cli_Padrao")).toString() : QString();
    lblNomeCliente->setText(cliente.isEmpty() ? QString() : core::BuscaDescricao(cliente, 1));
}

void TForm_sistema::preencheParametros()
{
    const ValoresParametros valores = LeParametrosTela(core::database());
    for (auto it = m_parametros.cbegin(); it != m_parametros.cend(); ++it) it.value()->setText(valores.value(it.key()).toString());
    chkAbaProdutoPastas->setChecked(valores.value(QStringLiteral("AbaProdutoPastas")).toBool());
    chkAbaTrabalhistaPastas->setChecked(valores.value(QStringLiteral("AbaTrabalhistaPastas")).toBool());
}

void TForm_sistema::gravaParametros()
{
    ValoresParametros valores;
    for (auto it = m_parametros.cbegin(); it != m_parametros.cend(); ++it) valores.insert(it.key(), it.value()->text());
    valores.insert(QStringLiteral("AbaProdutoPastas"), chkAbaProdutoPastas->isChecked());
    valores.insert(QStringLiteral("AbaTrabalhistaPastas"), chkAbaTrabalhistaPastas->isChecked());
    GravaParametrosTela(core::database(), valores);
    preencheParametros();
}

void TForm_sistema::carregaImagemNFSe()
{
    if (!imgNFSe) return;
    const QString caminho = m_sis.isActive() ? m_sis.value(QStringLiteral("Caminho_Img_NFSe")).toString() : QString();
    QPixmap imagem;
    // No image configured yet (a new installation): nothing to warn about.
    if (caminho.trimmed().isEmpty()) {
        imgNFSe->clear();
        return;
    }
    if (!QFile::exists(caminho) || !imagem.load(caminho)) {
        imgNFSe->clear();
        ui::warning(s("Imagem não encontrada no local marcado. Favor Verificar!"));
        return;
    }
    imgNFSe->setPixmap(imagem.scaled(imgNFSe->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// --- state and dependencies ---

void TForm_sistema::atualizaEstado()
{
    const bool editando = m_sis.isEditing();
    if (QWidget* retencoes = aba(s("Retenções"))) {
        const int i = PageControl1->indexOf(retencoes);
        if (i >= 0) PageControl1->setTabVisible(i, m_sis.isActive() && m_sis.value(QStringLiteral("UsaDtBaixaRetencao")).toInt() != 0);
    }
    bool grava = editando;
    bool cancela = editando;
    if (PageControl1->currentWidget() == PageControl2 && PageControl2->currentWidget() == aba(s(kAbaNovaLima))) grava = true;
    if (m_botoesParametro >= 0) {
        grava = m_botoesParametro == 1;
        cancela = m_botoesParametro == 1;
    }
    Btok->setEnabled(true);
    Btgrava->setEnabled(grava);
    Btcancel->setEnabled(cancela);
}

void TForm_sistema::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The free fields follow "Utiliza campos livres" again whenever the
    // screen comes back to the front.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_mostrado && !m_fechado)
        ui::executa(this, [this] { aplicaDependencias(QStringLiteral("UCampoConfig")); });
}

void TForm_sistema::aplicaDependencias(const QString& somente)
{
    if (!m_sis.isActive() || m_sis.isEmpty()) return;
    auto valor = [this](const char* coluna) { return m_sis.value(QLatin1String(coluna)).toInt(); };
    for (const ColunaSistema& c : colunasSistema()) {
        if (c.efeito == Efeito::Nenhum) continue;
        if (!somente.isEmpty() && somente.compare(QLatin1String(c.depende), Qt::CaseInsensitive) != 0) continue;
        const int v = valor(c.depende);
        // A radio group (the document store) shows the vault at "Usar Vault".
        const bool ligado = QLatin1String(c.depende) == QLatin1String("GED_usar") ? v > 1 : v != 0;
        QList<QWidget*> alvos = m_acompanham.value(chave(QLatin1String(c.coluna)));
        if (QWidget* w = controle(QLatin1String(c.coluna))) alvos.prepend(w);
        for (QWidget* w : alvos) {
            if (c.efeito == Efeito::Habilita) w->setEnabled(ligado);
            else w->setVisible(ligado);
        }
    }
}

void TForm_sistema::atualizaDependencias()
{
    if (!m_sis.isActive() || m_sis.isEmpty()) return;
    aplicaDependencias();
    auto valor = [this](const char* coluna) { return m_sis.value(QLatin1String(coluna)).toInt(); };
    if (pnlVault) pnlVault->setVisible(valor("GED_usar") > 1);
    if (pnlAdicionais) pnlAdicionais->setVisible(valor("Forca_cumprimento_Contr") != 0);
    const bool historico = valor("UsaHistRat") != 0;
    lstHistorico->setEnabled(historico);
    btnGravarHistorico->setEnabled(historico);
    btnExcluirHistorico->setEnabled(historico);
    atualizaEstado();
}

void TForm_sistema::editaLinha()
{
    if (m_sis.isActive() && !m_sis.isEditing()) m_sis.edit();
}

// --- saving ---

bool TForm_sistema::salvaLinha()
{
    if (!m_sis.isEditing()) return true;
    if (m_sis.value(QStringLiteral("Grava_Mov_Cumpri_prazo")).toInt() != 0 &&
        m_sis.value(QStringLiteral("Abre_Pasta_Cumprir_Prazo")).toInt() != 0) {
        ui::warning(s("***ATENÇÃO***\rVocê marcou o parâmetro \"Gera Movimentação automática ao cumprir Prazos "
                      "Providência/OS\" e o parâmetro \"Abre pasta ao cumprir Prazo Providência/OS\" \rUtilize apenas uma "
                      "das opções"));
        return false;
    }
    m_sis.setValue(QStringLiteral("Quem_Bloqueio"), cmbQuemBloqueio->currentIndex());
    if (!ui_common::VerificaCamposObrigatorios(this, &m_sis, s("gravar os parâmetros"))) return false;
    if (!core::SalvaDataSet(m_sis, QStringLiteral("Rirod_Default_"), true)) return false;
    cmbQuemBloqueio->setCurrentIndex(std::clamp(m_sis.value(QStringLiteral("Quem_Bloqueio")).toInt(), 0, 7));
    return true;
}

void TForm_sistema::BtokClick()
{
    // A refused or failed save keeps the screen open with the change.
    if (!salvaLinha()) return;
    accept();
}

void TForm_sistema::BtgravaClick()
{
    if (m_sis.isEditing() && !salvaLinha()) return;
    if (QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr)
        if (auto* titulos = principal->findChild<QMenu*>(QStringLiteral("N6TitulosMenu")))
            titulos->menuAction()->setVisible(core::datamGer().usaSistemaCobrancaTitulos());
    if (auto* setor = core::datamGer().lookup(QStringLiteral("TSetor"))) {
        setor->close();
        setor->setDatabase(core::database());
        setor->open();
    }
    db::RecordSet& parametros = core::datamGer().qryParametros();
    if (parametros.isEditing()) core::GravaDataSet(parametros, {}, true);
    mostraNomeCliente();
    gravaParametros();
    painelParametros->atualiza();
}

void TForm_sistema::BtcancelClick()
{
    if (m_sis.isEditing()) m_sis.cancel();
    if (m_sis.isActive()) cmbQuemBloqueio->setCurrentIndex(std::clamp(m_sis.value(QStringLiteral("Quem_Bloqueio")).toInt(), 0, 7));
    mostraNomeCliente();
}

void TForm_sistema::done(int resultado)
{
    if (!m_fechado) {
        m_fechado = true;
        ui::executa(this, [this] {
            // Layouts are the logged user's (none without a login).
            if (m_mostrado && !core::session().userCode.isEmpty())
                for (ui_common::Grid* g : m_grades) ui_common::GravaLayoutGrid(this, g);
            fechaConsultas();
            db::RecordSet& parametros = core::datamGer().qryParametros();
            if (parametros.isEditing()) parametros.cancel();
            if (m_sis.isEditing()) m_sis.cancel();
            if (core::ModoEdicaoPermissoes != m_modoEdicaoInicial)
                if (QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr)
                    ui_common::AplicaRegrasTela(principal);
        });
    }
    QDialog::done(resultado);
}

// --- pickers ---

void TForm_sistema::ChamaLan(QLineEdit* edit)
{
    edit->setFocus();
    editaLinha();
    const QString codigo = ui_common::escolheCodigo(QStringLiteral("IniciaLan"), edit->text());
    m_sis.setValue(edit->objectName(), codigo);
    edit->setFocus();
}

void TForm_sistema::ChamaSeletor(const ColunaSistema& c)
{
    const QString coluna = QLatin1String(c.coluna);
    editaLinha();
    const QString atual = m_sis.value(coluna).toString();
    const QString codigo = ui_common::escolheCodigo(QLatin1String(c.seletor), atual);
    m_sis.setValue(coluna, codigo);
    if (coluna == QLatin1String("Cli_Padrao")) mostraNomeCliente();
    if (QWidget* w = controle(coluna)) w->setFocus();
}

// --- side tables ---

void TForm_sistema::GravarBloqueioClick()
{
    const QString usuario = cmbUsuarios->currentData().toString();
    if (usuario.isEmpty()) {
        ui::error(s("Selecione um usuário para o bloqueio."));
        return;
    }
    QStringList tipos;
    for (int i = 0; i < lstTipoLan->count(); ++i)
        if (lstTipoLan->item(i)->isSelected()) tipos << lstTipoLan->item(i)->data(Qt::UserRole).toString();
    if (tipos.isEmpty()) return;
    const QString repetido = GravaBloqueiosTipoLan(core::database(), usuario, tipos);
    if (!repetido.isEmpty()) ui::error(s("O referido bloqueio já foi cadastrado para este usuário. "));
    abre(qryBloqueios);
}

void TForm_sistema::ExcluirBloqueioClick()
{
    if (!qryBloqueios->isActive() || qryBloqueios->isEmpty()) return;
    ExcluiBloqueioTipoLan(core::database(), qryBloqueios->value(QStringLiteral("USUARIO")).toString(),
                          qryBloqueios->value(QStringLiteral("TIPOLAN")).toString());
    abre(qryBloqueios);
}

// --- history and recalculation ---

void TForm_sistema::GravarHistoricoClick()
{
    const QDateTime data(QDate::currentDate(), QTime(0, 0));
    const QString texto = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(data.date(), QLocale::ShortFormat);
    if (!ui::confirm(s("Confirma gravação do histórico de rateios na data ") + texto + QStringLiteral("?"))) return;
    if (ExisteHistoricoCPR(core::database(), data) &&
        !ui::confirm(s("Já existe histórico gravado na data ") + texto + QStringLiteral(".") + QStringLiteral("\r") +
                     s("Deseja realmente sobrepor o histórico gravado anteriormente?")))
        return;
    GravaHistoricoRateios(core::database(), data);
    reabreHistorico();
    ui::information(s("Histórico gravado com sucesso!"));
}

void TForm_sistema::ExcluirHistoricoClick()
{
    QListWidgetItem* item = lstHistorico->currentItem();
    if (!item || !item->isSelected()) {
        ui::prompts().ask(ui::PromptKind::Confirmation, ui::defaultCaption(ui::PromptKind::Confirmation),
                          s("Selecione uma data de histórico para excluir."), ui::Buttons::Ok, ui::Answer::Ok);
        return;
    }
    if (!ui::confirm(s("Confirma exclusão do histórico de rateios na data ") + item->text() + QStringLiteral("?"))) return;
    ExcluiHistoricoRateios(core::database(), item->data(Qt::UserRole).toDateTime());
    reabreHistorico();
    ui::information(s("Histórico excluído!"));
}

void TForm_sistema::ProjetosClick()
{
    ui_common::abreMultiSelecao(this, QStringLiteral("Rirod_ProjetosCPR"), QStringLiteral("Id_Projeto"),
                                QStringLiteral("Descricao"), db::SqlCondition(), m_projetos);
}

void TForm_sistema::RecalcularRateiosClick()
{
    QStringList selecionados;
    for (const QString& p : m_projetos)
        if (!p.trimmed().isEmpty()) selecionados << p.trimmed();
    if (selecionados.isEmpty()) {
        ui::error(s("Não foi selecionado um projeto para o recálculo de rateios."));
        return;
    }
    core::RateioProjetos& rateio = core::requireService<core::RateioProjetos>();
    const db::SqlCondition condicao = core::MultiWhere(selecionados, QString(), QStringLiteral("Id_Projeto"), true);
    auto q = core::database().select(QStringLiteral("SELECT Id_Projeto FROM Rirod_ProjetosCPR WHERE 1 = 1") +
                                         condicao.andClause() + QStringLiteral(" ORDER BY Id_Projeto"),
                                     condicao.params());
    QList<int> projetos;
    while (q.next()) projetos << q.value(0).toInt();
    for (int id : projetos) rateio.GeraRateioProjeto(id, 0);
    ui::information(s("Rateio Finalizado!"));
}

// --- component rules and certificate ---

void TForm_sistema::HabilitarComponentesClick()
{
    QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr;
    const bool ligado = core::ModoEdicaoPermissoes;
    AlternaEdicaoComponentes(principal, false);
    // Switching off closes the program: this screen goes first.
    if (ligado && !core::ModoEdicaoPermissoes) close();
}

void TForm_sistema::CertificadoClick()
{
    const QString arquivo =
        ui::prompts().openFile(s("Certificado digital"), QString(), s("Certificados PKCS#12 (*.pfx *.p12);;Todos os arquivos (*.*)"));
    if (arquivo.isEmpty()) return;
    const std::optional<QString> senha =
        ui::prompts().input(s("Certificado digital"), s("Senha do certificado:"), QString(), true);
    if (!senha) return;
    QFile f(arquivo);
    QSslKey chavePrivada;
    QSslCertificate certificado;
    QList<QSslCertificate> cadeia;
    if (!f.open(QIODevice::ReadOnly) ||
        !QSslCertificate::importPkcs12(&f, &chavePrivada, &certificado, &cadeia, senha->toUtf8())) {
        ui::error(s("Não foi possível ler o certificado. Verifique o arquivo e a senha."));
        return;
    }
    const QString serie = QString::fromLatin1(certificado.serialNumber()).remove(QLatin1Char(':')).toUpper();
    m_parametros.value(QStringLiteral("Certificado_NovaLima"))->setText(serie);
}

} // namespace lavrix::shell
