#include "folders_quick/parties/tform_outraparte.h"

#include "folders_quick/parties/botoesparte.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/personalizatela.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "folders/rules/diferencaspasta.h"
#include "folders_quick/parties/regrasoutraparte.h"
#include "folders_quick/parties/tfrmtipooutraparte.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/reports/listagemcadastro.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using ui_common::botao;
using ui_common::criaNavegador;
using ui_common::BotoesRegistro;

using db::ColumnType;

namespace {

const QString kTabelaOutraparte = QStringLiteral("Rirod_Outra_Parte");

const QString& instalacaoOutraparte() { return core::datamGer().instalacao(); }

void auditoria(const db::RecordSet& rs, const QString& operacao)
{
    core::GravaSeg(QStringLiteral("OutraParte"), operacao, rs.value(QStringLiteral("Codigo")).toString(),
                   rs.value(QStringLiteral("Descricao")).toString(), rs.value(QStringLiteral("GrupoContato")).toString());
}

// While a grid has the focus the keys of the buttons' accelerators are discarded.
class FiltroTeclasGrade : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_A || k == Qt::Key_C || k == Qt::Key_G || k == Qt::Key_I || k == Qt::Key_O) return true;
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

QString acessoCadastroOutraParte()
{
    const int proprio = folders::ValorDiferenca(instalacaoOutraparte(), folders::DiferencaPasta::OutraParteAcessoProprio);
    if (proprio == 1) return QString::fromLatin1(core::access::OutraParteOrvane);
    if (proprio == 2) return QString::fromLatin1(core::access::OutraParteDravik);
    return QString::fromLatin1(core::access::OutraParte);
}

TForm_OutraParte::TForm_OutraParte(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_OutraParte"));
    setWindowTitle(QStringLiteral("Outra Parte"));
    resize(900, 640);

    QOutraParte = new db::RecordSet(core::database(), QString(), this);
    QOutraParte->setObjectName(QStringLiteral("QOutraParte"));
    defineCampos();
    qryTipos = new db::RecordSet(core::database(),
                                 QStringLiteral("SELECT Tipo, Descricao, NaoCliente FROM Rirod_Tipo_OutraParte ORDER BY Descricao"),
                                 this);
    qryTipos->setObjectName(QStringLiteral("qryTipos"));

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* abaPesquisa = new QWidget;
    abaPesquisa->setObjectName(QStringLiteral("TabSheet1"));
    auto* pesq = new QFormLayout(abaPesquisa);
    Edit1 = new QLineEdit(abaPesquisa);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    pesq->addRow(QStringLiteral("CPF/CNPJ :"), Edit1);
    Edit3 = new QLineEdit(abaPesquisa);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    pesq->addRow(QStringLiteral("Codigo Único"), Edit3);
    Edit2 = new QLineEdit(abaPesquisa);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    pesq->addRow(QStringLiteral("Descrição que contenha"), Edit2);
    cbxFonetica = new QCheckBox(QStringLiteral("Usar pesquisa fonética"), abaPesquisa);
    cbxFonetica->setObjectName(QStringLiteral("cbxFonetica"));
    pesq->addRow(QString(), cbxFonetica);
    auto* RadioGroup2 = new QGroupBox(QStringLiteral("Ordenar por"), abaPesquisa);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    auto* rl = new QHBoxLayout(RadioGroup2);
    rbCodigo = new QRadioButton(QStringLiteral("Codigo"), RadioGroup2);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbCodigo->setChecked(true);
    rbDescricao = new QRadioButton(QStringLiteral("Descricao"), RadioGroup2);
    rbDescricao->setObjectName(QStringLiteral("rbDescricao"));
    rl->addWidget(rbCodigo);
    rl->addWidget(rbDescricao);
    pesq->addRow(QString(), RadioGroup2);
    QPushButton* SpeedButton3 = botao(abaPesquisa, "SpeedButton3", QStringLiteral("&Procura"));
    pesq->addRow(QString(), SpeedButton3);
    PageControl1->addTab(abaPesquisa, QStringLiteral("Pesquisa"));

    auto* abaDados = new QWidget;
    abaDados->setObjectName(QStringLiteral("TabSheet2"));
    montaDados(abaDados);
    PageControl1->addTab(abaDados, QStringLiteral("Dados"));
    topo->addWidget(PageControl1, 1);

    const ColunaBotoesParte colunaBotoes = CriaColunaBotoesParte(this);
    QVBoxLayout* botoes = colunaBotoes.coluna;
    BtnOk = colunaBotoes.ok;
    BtnGravar = colunaBotoes.gravar;
    BtnCancela = colunaBotoes.cancela;
    BtnInserir = colunaBotoes.inserir;
    BtnApagar = colunaBotoes.apagar;
    QPushButton* BtnImprime = colunaBotoes.imprime;
    navegador = criaNavegador(this, QOutraParte);
    botoes->addWidget(navegador);
    botoes->addStretch();
    topo->addLayout(botoes);
    principal->addLayout(topo, 3);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    DBGrid1->installEventFilter(new FiltroTeclasGrade(DBGrid1));
    db::bindView(DBGrid1, QOutraParte);
    principal->addWidget(DBGrid1, 2);

    ui::conecta(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::conecta(BtnInserir, &QPushButton::clicked, this, [this] { BtnInserirClick(); });
    ui::conecta(BtnGravar, &QPushButton::clicked, this, [this] { BtnGravarClick(); });
    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    ui::conecta(BtnCancela, &QPushButton::clicked, this, [this] { BtnCancelaClick(); });
    ui::conecta(BtnApagar, &QPushButton::clicked, this, [this] { BtnApagarClick(); });
    ui::conecta(BtnImprime, &QPushButton::clicked, this, [this] {
        std::unique_ptr<report::BandedReport> r = relatorio();
        ui_common::ExibeRelatorio(*r, QStringLiteral("Relatório Outra Parte"));
    });
    connect(QOutraParte, &db::RecordSet::stateChanged, this, [this] { ajustaBotoes(); });
    connect(QOutraParte, &db::RecordSet::rowsReset, this, [this] { ajustaBotoes(); });
    connect(QOutraParte, &db::RecordSet::currentChanged, this, [this] { ajustaAtuante(); });
    connect(QOutraParte, &db::RecordSet::fieldChanged, this, [this] { ajustaAtuante(); });

    // The non-client classification codes, the installation's wording, the
    // search tab, the empty list and the classification list.
    core::PersonalizaTelaInstalacao(this, instalacaoOutraparte());
    ui_common::enterAvancaCampo(this);
    PageControl1->setCurrentIndex(0);
    QOutraParte->setSql(QStringLiteral("SELECT * FROM Rirod_Outra_Parte WHERE 1 = 0"));
    QOutraParte->open();
    abreTipos();
    ajustaBotoes();
    ui_common::AplicaRegrasTela(this);
}

void TForm_OutraParte::defineCampos()
{
    db::RecordSet& q = *QOutraParte;
    q.addField(QStringLiteral("I_Cod"), ColumnType::Integer).setDisplayLabel(QStringLiteral("Codigo Unico")).setAutoIncrement().setReadOnly();
    q.addField(QStringLiteral("Codigo"), ColumnType::Text, 15).setDisplayLabel(QStringLiteral("Código"));
    q.addField(QStringLiteral("Descricao"), ColumnType::Text, 100).setDisplayLabel(QStringLiteral("Descrição"));
    q.addField(QStringLiteral("DataNasc"), ColumnType::DateTime).setDisplayLabel(QStringLiteral("Data Nascimento"));
    q.addField(QStringLiteral("NomePai"), ColumnType::Text, 60).setDisplayLabel(QStringLiteral("Nome Pai"));
    q.addField(QStringLiteral("NomeMae"), ColumnType::Text, 60).setDisplayLabel(QStringLiteral("Nome Mãe"));
    q.addField(QStringLiteral("NumCI"), ColumnType::Text, 255).setDisplayLabel(QStringLiteral("Nº C.I."));
    q.addField(QStringLiteral("DataExp"), ColumnType::DateTime).setDisplayLabel(QStringLiteral("Data Expedição"));
    q.addField(QStringLiteral("OrgExp"), ColumnType::Text, 20).setDisplayLabel(QStringLiteral("Orgão Expedidor"));
    q.addField(QStringLiteral("Endereco"), ColumnType::Text, 90).setDisplayLabel(QStringLiteral("Endereço"));
    q.addField(QStringLiteral("Bairro"), ColumnType::Text, 25);
    q.addField(QStringLiteral("Cidade"), ColumnType::Text, 25);
    q.addField(QStringLiteral("UF"), ColumnType::Text, 2);
    q.addField(QStringLiteral("Cep"), ColumnType::Text, 9);
    q.addField(QStringLiteral("Fone"), ColumnType::Text, 30);
    q.addField(QStringLiteral("Fax"), ColumnType::Text, 30);
    q.addField(QStringLiteral("Celular"), ColumnType::Text, 30);
    q.addField(QStringLiteral("E_Mail"), ColumnType::Text, 55).setDisplayLabel(QStringLiteral("E-Mail"));
    q.addField(QStringLiteral("TipoOutraParte"), ColumnType::Integer).setDisplayLabel(QStringLiteral("Classificação Outra Parte"));
    q.addField(QStringLiteral("GrupoContato"), ColumnType::Text, 60);
    q.addField(QStringLiteral("Departamento"), ColumnType::Text, 50);
    q.addField(QStringLiteral("E_contato"), ColumnType::Integer).setDisplayLabel(QStringLiteral("É Contato"));
    q.addField(QStringLiteral("Atuante"), ColumnType::Integer);
    q.setUpdateTable(kTabelaOutraparte, {QStringLiteral("I_Cod")});
    core::DefineChaveGravacao(q, QStringLiteral("I_Cod"));
    q.onNewRecord = [](db::RecordSet& rs) {
        rs.setValue(QStringLiteral("E_contato"), 0);
        rs.setValue(QStringLiteral("Atuante"), 1);
        auditoria(rs, QStringLiteral("Inserir"));
    };
    q.beforeEdit = [](db::RecordSet& rs) { auditoria(rs, QStringLiteral("Alterar")); };
    q.beforeDelete = [](db::RecordSet& rs) { auditoria(rs, QStringLiteral("Apagar")); };
    q.beforePost = [this](db::RecordSet& rs) { antesGravar(rs); };
    q.afterWrite = [this](db::RecordSet& rs) {
        if (m_renomeiaLitis)
            renomeiaLitisconsortesDaParte(core::database(), rs.value(QStringLiteral("I_Cod")),
                                          rs.value(QStringLiteral("Descricao")).toString());
    };
}

void TForm_OutraParte::montaDados(QWidget* aba)
{
    auto* g = new QGridLayout(aba);
    int linha = 0;
    int coluna = 0;
    const auto poe = [&](const QString& rotulo, QWidget* w) {
        auto* l = new QLabel(rotulo, aba);
        l->setBuddy(w);
        g->addWidget(l, linha, coluna * 2);
        g->addWidget(w, linha, coluna * 2 + 1);
        if (++coluna == 2) {
            coluna = 0;
            ++linha;
        }
    };
    const auto edit = [&](const char* nome, const char* campo, const QString& rotulo) {
        auto* e = new QLineEdit(aba);
        e->setObjectName(QString::fromLatin1(nome));
        db::bindEdit(e, QOutraParte, QString::fromLatin1(campo));
        poe(rotulo, e);
        return e;
    };
    const auto data = [&](const char* nome, const char* campo, const QString& rotulo) {
        auto* d = new QDateEdit(aba);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        db::bindDateEdit(d, QOutraParte, QString::fromLatin1(campo));
        poe(rotulo, d);
    };
    auto* icod = new QLabel(aba);
    icod->setObjectName(QStringLiteral("DBText1"));
    db::bindLabel(icod, QOutraParte, QStringLiteral("I_Cod"));
    poe(QStringLiteral("Codigo Unico"), icod);
    edit("DBEdit1", "Codigo", QStringLiteral("Código"));
    edit("DBEdit2", "Descricao", QStringLiteral("Descrição"));
    data("DBEdit3", "DataNasc", QStringLiteral("Data Nascimento"));
    edit("DBEdit4", "NomePai", QStringLiteral("Nome Pai"));
    edit("DBEdit5", "NomeMae", QStringLiteral("Nome Mãe"));
    edit("DBEdit6", "NumCI", QStringLiteral("Nº C.I."));
    data("DBEdit7", "DataExp", QStringLiteral("Data Expedição"));
    edit("DBEdit8", "OrgExp", QStringLiteral("Orgão Expedidor"));
    edit("DBEdit9", "Endereco", QStringLiteral("Endereço"));
    edit("DBEdit10", "Bairro", QStringLiteral("Bairro"));
    edit("DBEdit11", "Cidade", QStringLiteral("Cidade"));
    edit("DBEdit12", "UF", QStringLiteral("UF"));
    edit("DBEdit13", "Cep", QStringLiteral("Cep"));
    edit("DBEdit14", "Fone", QStringLiteral("Fone"));
    edit("DBEdit15", "Fax", QStringLiteral("Fax"));
    edit("DBEdit16", "Celular", QStringLiteral("Celular"));
    edit("DBEdit17", "E_Mail", QStringLiteral("E-Mail"));
    edit("DBEdit18", "GrupoContato", QStringLiteral("GrupoContato"));
    edit("DBEdit19", "Departamento", QStringLiteral("Departamento"));

    auto* tipo = new QWidget(aba);
    auto* tl = new QHBoxLayout(tipo);
    tl->setContentsMargins(0, 0, 0, 0);
    cbTipo = new QComboBox(tipo);
    cbTipo->setObjectName(QStringLiteral("DBLookupComboBox1"));
    db::bindLookupCombo(cbTipo, QOutraParte, QStringLiteral("TipoOutraParte"), qryTipos, QStringLiteral("Tipo"),
                        QStringLiteral("Descricao"));
    tl->addWidget(cbTipo, 1);
    QPushButton* SpeedButton23 = botao(tipo, "SpeedButton23", QStringLiteral("X"));
    SpeedButton23->setToolTip(QStringLiteral("Limpa a classificação"));
    SpeedButton23->setFixedWidth(28);
    tl->addWidget(SpeedButton23);
    QPushButton* SB_Cad_Classificacao = botao(tipo, "SB_Cad_Classificacao", QStringLiteral("..."));
    SB_Cad_Classificacao->setToolTip(QStringLiteral("Cadastrar Classificação"));
    SB_Cad_Classificacao->setFixedWidth(28);
    tl->addWidget(SB_Cad_Classificacao);
    poe(QStringLiteral("Classificação Outra Parte"), tipo);

    auto* contato = new QCheckBox(QStringLiteral("É Contato"), aba);
    contato->setObjectName(QStringLiteral("DBCheckBox1"));
    db::bindCheckBox(contato, QOutraParte, QStringLiteral("E_contato"), 1, 0);
    poe(QString(), contato);

    cbAtuante = new QComboBox(aba);
    cbAtuante->setObjectName(QStringLiteral("DBComboBoxAtuante"));
    cbAtuante->addItem(QStringLiteral("Sim"), 1);
    cbAtuante->addItem(QStringLiteral("Não"), 0);
    db::bindComboBox(cbAtuante, QOutraParte, QStringLiteral("Atuante"));
    lblAtuante = new QLabel(QStringLiteral("Atuante"), aba);
    g->addWidget(lblAtuante, linha + 1, 0);
    g->addWidget(cbAtuante, linha + 1, 1);
    g->setRowStretch(linha + 2, 1);

    ui::conecta(SpeedButton23, &QPushButton::clicked, this, [this] { SpeedButton23Click(); });
    ui::conecta(SB_Cad_Classificacao, &QPushButton::clicked, this, [this] { SB_Cad_ClassificacaoClick(); });
}

int TForm_OutraParte::inicia()
{
    ui_common::DesabilitaMinimizar(this);
    return exec();
}

void TForm_OutraParte::abreTipos()
{
    qryTipos->close();
    qryTipos->open();
    m_tiposNaoCliente.clear();
    for (int i = 0; i < qryTipos->recordCount(); ++i)
        if (qryTipos->valueAt(i, QStringLiteral("NaoCliente")).toInt() == 1)
            m_tiposNaoCliente.insert(qryTipos->valueAt(i, QStringLiteral("Tipo")).toInt());
    ajustaAtuante();
}

void TForm_OutraParte::Abre()
{
    QString sql = QStringLiteral("SELECT * FROM Rirod_Outra_Parte WHERE 1 = 1");
    QOutraParte->close();
    QOutraParte->clearParams();
    if (!Edit1->text().isEmpty()) {
        sql += QStringLiteral(" AND Codigo LIKE :codigo");
        QOutraParte->setParam(QStringLiteral("codigo"), Edit1->text() + QLatin1Char('%'));
    }
    if (!Edit2->text().isEmpty()) {
        if (cbxFonetica->isChecked()) {
            sql += QStringLiteral(" AND soundex(Descricao) = soundex(:descricao)");
            QOutraParte->setParam(QStringLiteral("descricao"), Edit2->text());
        } else {
            sql += QStringLiteral(" AND fold(Descricao) LIKE fold(:descricao)");
            QOutraParte->setParam(QStringLiteral("descricao"), QLatin1Char('%') + Edit2->text() + QLatin1Char('%'));
        }
    }
    if (!Edit3->text().isEmpty()) {
        sql += QStringLiteral(" AND CAST(I_Cod AS VARCHAR(20)) LIKE :icod");
        QOutraParte->setParam(QStringLiteral("icod"), Edit3->text());
    }
    if (rbCodigo->isChecked()) sql += QStringLiteral(" ORDER BY Codigo");
    else if (rbDescricao->isChecked()) sql += QStringLiteral(" ORDER BY Descricao");
    QOutraParte->setSql(sql);
    QOutraParte->open();
    QOutraParte->first();
    ajustaBotoes();
}

void TForm_OutraParte::SpeedButton3Click()
{
    m_pesquisou = true;
    Abre();
}

void TForm_OutraParte::antesGravar(db::RecordSet& rs)
{
    db::Database& db = core::database();
    if (core::datamGer().LeParametroLogico(QStringLiteral("ValidaOutraParte"))) {
        rs.setValue(QStringLiteral("Descricao"), normalizaOutraParte(rs.value(QStringLiteral("Descricao")).toString()));
        rs.setValue(QStringLiteral("Codigo"), normalizaOutraParte(rs.value(QStringLiteral("Codigo")).toString()));
    }
    const QString codigo = rs.value(QStringLiteral("Codigo")).toString();
    if (codigo.trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Favor digitar o código !"));
        throw ui::Abort();
    }
    if (rs.value(QStringLiteral("Descricao")).toString().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Favor digitar o descrição !"));
        throw ui::Abort();
    }
    // A new party, or a code changed to another party's code.
    const bool novo = rs.state() == db::DataSetState::Insert;
    if (novo || rs.fieldByName(QStringLiteral("Codigo")).oldValue().toString() != codigo) {
        if (const std::optional<QString> outra = parteComCodigo(db, codigo, novo ? QVariant() : rs.value(QStringLiteral("I_Cod")))) {
            ui::warning(QStringLiteral("Código já está cadastrado para o cliente : ") + *outra);
            throw ui::Abort();
        }
    }
    if (instalacaoOutraparte() == QLatin1String("Keltra")) {
        const QString erro = erroCodigoKeltra(codigo);
        if (!erro.isEmpty()) {
            ui::error(erro);
            throw ui::Abort();
        }
    } else if (!core::ConfereCPFCNPJCampo(codigo)) {
        throw ui::Abort();
    }
    auditoria(rs, QStringLiteral("Gravar"));
}

void TForm_OutraParte::BtnInserirClick()
{
    QOutraParte->append();
    PageControl1->setCurrentIndex(1);
}

void TForm_OutraParte::BtnGravarClick()
{
    if (!QOutraParte->isEditing()) return;
    const QString nome = normalizaOutraParte(QOutraParte->value(QStringLiteral("Descricao")).toString());
    m_renomeiaLitis = folders::TemDiferenca(instalacaoOutraparte(), folders::DiferencaPasta::OutraParteRenomeiaLitis);
    struct Volta {
        bool& flag;
        ~Volta() { flag = false; }
    } volta{m_renomeiaLitis};
    core::GravaDataSet(*QOutraParte, kTabelaOutraparte, false);
    const QString salvo = QOutraParte->value(QStringLiteral("Descricao")).toString();
    // The list shows the last search again (none yet: the empty list), the
    // saved party current.
    if (m_pesquisou) {
        Abre();
    } else {
        QOutraParte->close();
        QOutraParte->open();
    }
    if (!QOutraParte->locate(QStringLiteral("Descricao"), salvo)) QOutraParte->locate(QStringLiteral("Descricao"), nome);
}

void TForm_OutraParte::BtnOkClick()
{
    if (QOutraParte->isEditing()) core::GravaDataSet(*QOutraParte, kTabelaOutraparte);
    // The party confirmed, for the screen that opened the registry to choose one.
    if (QOutraParte->isActive() && !QOutraParte->isEmpty())
        setProperty("codigoSelecionado", QOutraParte->value(QStringLiteral("Codigo")).toString());
    accept();
}

void TForm_OutraParte::BtnCancelaClick() { QOutraParte->cancel(); }

void TForm_OutraParte::BtnApagarClick()
{
    ApagaRegistroParte(*QOutraParte, core::access::OutraParteApagar);
}

void TForm_OutraParte::SpeedButton23Click()
{
    if (!QOutraParte->isActive() || QOutraParte->isEmpty()) return;
    if (!QOutraParte->isEditing()) QOutraParte->edit();
    QOutraParte->setValue(QStringLiteral("TipoOutraParte"), QVariant());
}

void TForm_OutraParte::SB_Cad_ClassificacaoClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::OutraParteClassificacao))) return;
    {
        TFrmTipoOutraParte tela(this);
        ui_common::DesabilitaMinimizar(&tela);
        tela.exec();
    }
    abreTipos();
}

void TForm_OutraParte::ajustaBotoes()
{
    BotoesRegistro b;
    b.ok = BtnOk;
    b.gravar = BtnGravar;
    b.cancela = BtnCancela;
    b.apagar = BtnApagar;
    b.navegador = navegador;
    b.grade = DBGrid1;
    ui_common::ajustaBotoes(*QOutraParte, b);
    BtnInserir->setEnabled(QOutraParte->isActive() && !QOutraParte->isEditing());
}

void TForm_OutraParte::ajustaAtuante()
{
    bool mostra = false;
    if (QOutraParte->isActive() && (!QOutraParte->isEmpty() || QOutraParte->isEditing())) {
        const QVariant tipo = QOutraParte->value(QStringLiteral("TipoOutraParte"));
        mostra = !tipo.isNull() && m_tiposNaoCliente.contains(tipo.toInt());
    }
    cbAtuante->setVisible(mostra);
    lblAtuante->setVisible(mostra);
}

std::unique_ptr<report::BandedReport> TForm_OutraParte::relatorio() const
{
    return shell::listagemCadastro(QStringLiteral("Listagem de Outra Parte"),
                                   {{QStringLiteral("CPF/CNPJ"), QStringLiteral("Codigo"), 40},
                                    {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 150}},
                                   *QOutraParte);
}

} // namespace lavrix::folders_quick
