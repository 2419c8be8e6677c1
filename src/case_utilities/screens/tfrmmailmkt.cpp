#include "case_utilities/screens/tfrmmailmkt.h"

#include "case_utilities/data/emailmarketingdados.h"
#include "core/access/accesscodes.h"
#include "core/routines/localsettings.h"
#include "core/session.h"
#include "mail/caixacorreio.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeWidget>

namespace lavrix::case_utilities {

namespace {

constexpr int CaminhoPastaMkt = Qt::UserRole + 1;
const char* const secaoLocalMkt = "EmailMarketing";

// Rows whose status reads "Desativado" drawn in silver.
class PintaDesativadoMkt : public QStyledItemDelegate {
public:
    PintaDesativadoMkt(int colunaStatus, QObject* pai) : QStyledItemDelegate(pai), m_coluna(colunaStatus) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (i.sibling(i.row(), m_coluna).data().toString() == QLatin1String("Desativado"))
            o->backgroundBrush = QColor(192, 192, 192);
    }

private:
    int m_coluna;
};

QPushButton* botaoMkt(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* editaMkt(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    return e;
}

void acrescentaPastasMkt(QTreeWidget* arvore, QTreeWidgetItem* pai, const QList<mail::PastaCorreio>& pastas)
{
    for (const mail::PastaCorreio& p : pastas) {
        auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore);
        item->setText(0, p.nome);
        item->setData(0, CaminhoPastaMkt, p.caminho);
        acrescentaPastasMkt(arvore, item, p.filhas);
    }
}

int colunaMkt(const db::RecordSet& rs, const char* nome)
{
    const auto campos = rs.fields();
    for (int i = 0; i < int(campos.size()); ++i)
        if (campos[i]->name().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace

TfrmMailMkt::TfrmMailMkt(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("frmMailMkt"));
    Tabela = QStringLiteral("Rirod_Email_Mark");
    Chave = {QStringLiteral("EMR_ID")};
    Titulo = QStringLiteral("E-mail Marketing");
    FormCadastro = this;
    AcessoGravar = AcessoInserir = AcessoApagar = AcessoEditar = AcessoOk = QString::fromLatin1(core::access::MailMarketing);
    db::RecordSet* rs = qryPadrao;
    const auto campo = [rs](const char* nome, db::ColumnType tipo, int tamanho, const char* rotulo) -> db::Field& {
        return rs->addField(QString::fromLatin1(nome), tipo, tamanho).setDisplayLabel(QString::fromUtf8(rotulo));
    };
    campo("EMR_ID", db::ColumnType::Integer, 0, "ID").setAutoIncrement();
    campo("EMR_Email", db::ColumnType::Text, 255, "Email").setRequired();
    campo("EMR_Nome", db::ColumnType::Text, 150, "Nome");
    campo("EMR_EmailSufix", db::ColumnType::Text, 200, "Dominio");
    campo("EMR_Descricao", db::ColumnType::Text, 250, "Descricao");
    campo("EMR_Tipo", db::ColumnType::Text, 30, "Tipo");
    campo("EMR_PNome", db::ColumnType::Text, 100, "Prim. Nome");
    campo("EMR_UNome", db::ColumnType::Text, 100, "Ult. Nome");
    campo("EMR_Owner", db::ColumnType::Text, 30, "Origem");
    campo("EMR_SubTipo", db::ColumnType::Text, 30, "SubTipo");
    campo("EMR_Status", db::ColumnType::Integer, 0, "EMR_Status");
    rs->addCalculatedField(QStringLiteral("status"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
          return r.value(QStringLiteral("EMR_Status")).toInt() == 0 ? QStringLiteral("Ativo") : QStringLiteral("Desativado");
      }).setDisplayLabel(QStringLiteral("status"));
    qryPadrao->setSql(QStringLiteral("SELECT * FROM Rirod_Email_Mark WHERE 1 = 0"));

    montaDados();
    montaBotoes();
    btnApagar->hide();
    btnRelatorio->show();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setItemDelegate(new PintaDesativadoMkt(colunaMkt(*qryPadrao, "status"), grid));
    // The sub-type and the status number stay on "Dados" and in the "status" text.
    connect(qryPadrao, &db::RecordSet::rowsReset, this, [this] {
        grid->setColumnHidden(colunaMkt(*qryPadrao, "EMR_SubTipo"), true);
        grid->setColumnHidden(colunaMkt(*qryPadrao, "EMR_Status"), true);
    });
    m_dono = DonoEmailMkt(core::database(), core::session().lawyerCode);
    FormCreate();
}

void TfrmMailMkt::montaDados()
{
    auto* f = new QFormLayout(tbsDados);
    const auto liga = [&](const char* nome, const char* campo, int tamanho, const char* rotulo, bool somenteLeitura) {
        QLineEdit* e = editaMkt(tbsDados, nome, tamanho);
        db::bindEdit(e, qryPadrao, QString::fromLatin1(campo));
        if (somenteLeitura) {
            e->setReadOnly(true);
            e->setEnabled(false);
        }
        f->addRow(QString::fromUtf8(rotulo), e);
    };
    liga("edtEmail", "EMR_Email", 255, "Email", false);
    liga("edtNome", "EMR_Nome", 150, "Nome", false);
    liga("edtPNome", "EMR_PNome", 100, "Primeiro Nome", true);
    liga("edtUNome", "EMR_UNome", 100, "Ultimo Nome", true);
    liga("edtSubTipo", "EMR_SubTipo", 30, "SubTipo", false);
    liga("edtOwner", "EMR_Owner", 30, "Origem", true);
    cbTipo = new QComboBox(tbsDados);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    cbTipo->addItem(QString());
    db::Query q = core::database().select(QStringLiteral("SELECT EMRT_Codigo FROM rirod_Email_Mark_tipo ORDER BY EMRT_Codigo"));
    while (q.next()) cbTipo->addItem(q.value(0).toString());
    db::bindComboBox(cbTipo, qryPadrao, QStringLiteral("EMR_Tipo"));
    f->addRow(QStringLiteral("Tipo"), cbTipo);
    liga("edtDescricao", "EMR_Descricao", 250, "Descricao", false);
}

void TfrmMailMkt::montaBotoes()
{
    auto* g = new QGridLayout(tbsPesquisa);
    btnAtivar = botaoMkt(tbsPesquisa, "btnAtivar", QStringLiteral("Ativar/Desativar"));
    btnInserirSistema = botaoMkt(tbsPesquisa, "btnInserirSistema", QStringLiteral("Inserir emails do sistema"));
    btnEnviados = botaoMkt(tbsPesquisa, "btnEnviados", QStringLiteral("Inserir Itens Enviados"));
    btnEntrada = botaoMkt(tbsPesquisa, "btnEntrada", QStringLiteral("Inserir Cx. Entrada"));
    btnOutros = botaoMkt(tbsPesquisa, "btnOutros", QStringLiteral("Inserir Outros"));
    btnApagaTodos = botaoMkt(tbsPesquisa, "btnApagaTodos", QStringLiteral("Apagar todos os dados"));
    btnApagaTodos->hide();
    tvPastas = new QTreeWidget(tbsPesquisa);
    tvPastas->setObjectName(QStringLiteral("tvPastas"));
    tvPastas->setHeaderHidden(true);
    ckde = new QCheckBox(QStringLiteral("Incluir campo \"De\""), tbsPesquisa);
    ckde->setObjectName(QStringLiteral("ckde"));
    btnInserirPasta = botaoMkt(tbsPesquisa, "btnInserirPasta", QStringLiteral("Inserir"));
    for (QWidget* w : {static_cast<QWidget*>(tvPastas), static_cast<QWidget*>(btnInserirPasta)}) w->hide();
    pbProgresso = new QProgressBar(tbsPesquisa);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    pbProgresso->hide();
    g->addWidget(btnProcura, 0, 0);
    g->addWidget(btnAtivar, 1, 0);
    g->addWidget(btnInserirSistema, 2, 0);
    g->addWidget(btnEnviados, 3, 0);
    g->addWidget(btnEntrada, 4, 0);
    g->addWidget(btnOutros, 5, 0);
    g->addWidget(btnApagaTodos, 6, 0);
    g->addWidget(tvPastas, 0, 1, 6, 1);
    g->addWidget(ckde, 6, 1);
    g->addWidget(btnInserirPasta, 7, 1);
    g->addWidget(pbProgresso, 7, 0);
    g->setColumnStretch(1, 1);
    ui::conecta(btnAtivar, &QPushButton::clicked, this, [this] { btnAtivarClick(); });
    ui::conecta(btnInserirSistema, &QPushButton::clicked, this, [this] { btnInserirSistemaClick(); });
    ui::conecta(btnEnviados, &QPushButton::clicked, this, [this] { btnEnviadosClick(); });
    ui::conecta(btnEntrada, &QPushButton::clicked, this, [this] { btnEntradaClick(); });
    ui::conecta(btnOutros, &QPushButton::clicked, this, [this] { btnOutrosClick(); });
    ui::conecta(btnInserirPasta, &QPushButton::clicked, this, [this] { btnInserirPastaClick(); });
    ui::conecta(btnApagaTodos, &QPushButton::clicked, this, [this] { btnApagaTodosClick(); });
}

void TfrmMailMkt::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    abrePesquisa();
}

void TfrmMailMkt::btnGravarClick()
{
    TfrmCadastroPadraoCx::btnGravarClick();
    if (m_pesquisaAposGravar) btnProcuraClick();
}

void TfrmMailMkt::btnAtivarClick()
{
    const QModelIndexList sel = grid->selectionModel() ? grid->selectionModel()->selectedRows() : QModelIndexList();
    if (sel.isEmpty() || !qryPadrao->isActive()) {
        ui::error(QStringLiteral("Não há registros selecionados"));
        return;
    }
    QList<StatusEmailMkt> linhas;
    for (const QModelIndex& i : sel) {
        const db::RecordView r(*qryPadrao, i.row());
        linhas.append({r.value(QStringLiteral("EMR_ID")).toInt(), r.value(QStringLiteral("EMR_Status")).toInt() != 0});
    }
    AlternaStatusEmailMkt(core::database(), linhas);
    btnProcuraClick();
}

void TfrmMailMkt::btnInserirSistemaClick()
{
    if (!ui::confirm(QStringLiteral("Deseja importar os dados de email do sistema para o arquivo de consolidação?"))) return;
    ImportaEmailsSistema(core::database());
}

QString TfrmMailMkt::caixaLembrada(const QString& chave, const QString& titulo)
{
    const QString secao = QString::fromLatin1(secaoLocalMkt);
    const QString chaveUsuario = chave + QLatin1Char('_') + core::session().userCode;
    QString caixa = core::LeConfigLocal(secao, chaveUsuario);
    if (caixa.isEmpty() || !QFileInfo::exists(caixa)) {
        caixa = ui::prompts().openFile(titulo, QString(), QStringLiteral("Caixas de e-mail (*)"));
        if (caixa.isEmpty()) return {};
        // A message of a folder of .eml files stands for its folder.
        if (caixa.endsWith(QLatin1String(".eml"), Qt::CaseInsensitive)) caixa = QFileInfo(caixa).absolutePath();
        core::GravaConfigLocal(secao, chaveUsuario, caixa);
    }
    return caixa;
}

void TfrmMailMkt::btnEnviadosClick()
{
    const QString caixa = caixaLembrada(QStringLiteral("ItensEnviados"), QStringLiteral("Caixa de itens enviados"));
    if (!caixa.isEmpty()) colhe(caixa, ModoColheita::Enviados);
}

void TfrmMailMkt::btnEntradaClick()
{
    const QString caixa = caixaLembrada(QStringLiteral("CaixaEntrada"), QStringLiteral("Caixa de entrada"));
    if (!caixa.isEmpty()) colhe(caixa, ModoColheita::Entrada);
}

void TfrmMailMkt::btnOutrosClick()
{
    tvPastas->clear();
    const QString secao = QString::fromLatin1(secaoLocalMkt);
    const QString chave = QStringLiteral("PastaCorreio_") + core::session().userCode;
    const QString pasta = ui::prompts().chooseFolder(QStringLiteral("Pasta de e-mails"), core::LeConfigLocal(secao, chave));
    if (pasta.isEmpty()) return;
    if (!QFileInfo(pasta).isDir()) {
        ui::error(QStringLiteral("Caixa de e-mail não encontrada."));
        return;
    }
    core::GravaConfigLocal(secao, chave, pasta);
    acrescentaPastasMkt(tvPastas, nullptr, mail::PastasDeCorreio(pasta));
    tvPastas->expandAll();
    tvPastas->show();
    btnInserirPasta->show();
}

void TfrmMailMkt::btnInserirPastaClick()
{
    QTreeWidgetItem* item = tvPastas->currentItem();
    if (!item) {
        ui::information(QStringLiteral("Selecione uma caixa de e-mail."));
        return;
    }
    colhe(item->data(0, CaminhoPastaMkt).toString(), ModoColheita::Outra);
    tvPastas->hide();
    btnInserirPasta->hide();
}

void TfrmMailMkt::colhe(const QString& caixa, ModoColheita modo)
{
    const std::optional<QList<mail::CabecalhoCorreio>> mensagens = mail::LeCaixaCorreio(caixa);
    if (!mensagens) {
        ui::error(QStringLiteral("Caixa de e-mail não encontrada."));
        return;
    }
    m_pesquisaAposGravar = false;
    pbProgresso->setRange(0, int(mensagens->size()));
    pbProgresso->setValue(0);
    pbProgresso->setVisible(!mensagens->isEmpty());
    ResultadoColheitaMkt r;
    try {
        r = ColheEmailsMkt(core::database(), *mensagens, modo, ckde->isChecked(), m_dono,
                           [this](int i) { pbProgresso->setValue(i); });
    } catch (...) {
        m_pesquisaAposGravar = true;
        pbProgresso->hide();
        btnProcuraClick();
        throw;
    }
    m_pesquisaAposGravar = true;
    pbProgresso->hide();
    ui::information(QString::number(r.processados) + QStringLiteral(" emails foram processados e ") +
                    QString::number(r.novos) + QStringLiteral(" novos endereços foram gravados."));
    btnProcuraClick();
}

void TfrmMailMkt::btnApagaTodosClick()
{
    if (!ui::confirm(QStringLiteral("deseja apagar todos os registros?"))) return;
    ApagaEmailsDoDono(core::database(), m_dono);
    btnProcuraClick();
}

} // namespace lavrix::case_utilities
