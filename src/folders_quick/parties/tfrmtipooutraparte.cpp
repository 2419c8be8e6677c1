#include "folders_quick/parties/tfrmtipooutraparte.h"

#include "folders_quick/parties/botoesparte.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/personalizatela.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/reports/listagemcadastro.h"
#include "ui_common/acesso.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using ui_common::botao;
using ui_common::criaNavegador;
using ui_common::BotoesRegistro;

namespace {

const QString kSelect = QStringLiteral("SELECT * FROM Rirod_Tipo_OutraParte");
const char* const kFlags[] = {"ParteEnvolvida", "NaoCliente", "AdvOutraParte"};

} // namespace

TFrmTipoOutraParte::TFrmTipoOutraParte(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTipoOutraParte"));
    setWindowTitle(QStringLiteral("Classificação de Outra Parte"));
    resize(640, 520);

    qryTipo = new db::RecordSet(core::database(), kSelect + QStringLiteral(" WHERE 1 = 0"), this);
    qryTipo->setObjectName(QStringLiteral("qryTipo"));
    qryTipo->addField(QStringLiteral("Tipo"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Código")).setAutoIncrement();
    qryTipo->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 30)
        .setDisplayLabel(QStringLiteral("Descrição"))
        .setRequired();
    qryTipo->addField(QStringLiteral("ParteEnvolvida"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Parte Envolvida"));
    qryTipo->addField(QStringLiteral("NaoCliente"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Não Cliente"));
    qryTipo->addField(QStringLiteral("AdvOutraParte"), db::ColumnType::Integer)
        .setDisplayLabel(QStringLiteral("Advogado Outra Parte"));
    qryTipo->setUpdateTable(QStringLiteral("Rirod_Tipo_OutraParte"), {QStringLiteral("Tipo")});
    core::DefineChaveGravacao(*qryTipo, QStringLiteral("Tipo"));
    qryTipo->onNewRecord = [](db::RecordSet& rs) {
        for (const char* f : kFlags) rs.setValue(QString::fromLatin1(f), 0);
    };
    qryTipo->beforePost = [](db::RecordSet& rs) {
        if (rs.fieldByName(QStringLiteral("Descricao")).asString().trimmed().isEmpty()) {
            ui::warning(QStringLiteral("O campo Descrição é obrigatório. Favor verificar."));
            throw ui::Abort();
        }
        // Every save writes the three flags, so none is left null.
        for (const char* f : kFlags) {
            db::Field& campo = rs.fieldByName(QString::fromLatin1(f));
            campo.setValue(campo.value().toInt() != 0 ? 1 : 0);
        }
    };

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* tabDados = new QWidget;
    tabDados->setObjectName(QStringLiteral("TabSheet1"));
    auto* dados = new QFormLayout(tabDados);
    auto* lblTipo = new QLabel(tabDados);
    lblTipo->setObjectName(QStringLiteral("DBText1"));
    db::bindLabel(lblTipo, qryTipo, QStringLiteral("Tipo"));
    dados->addRow(QStringLiteral("Código :"), lblTipo);
    DBEdit2 = new QLineEdit(tabDados);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    db::bindEdit(DBEdit2, qryTipo, QStringLiteral("Descricao"));
    dados->addRow(QStringLiteral("Descrição :"), DBEdit2);
    const QString rotulos[] = {QStringLiteral("Parte Envolvida"), QStringLiteral("Não Cliente"),
                               QStringLiteral("Advogado Outra Parte")};
    for (int i = 0; i < 3; ++i) {
        auto* c = new QCheckBox(rotulos[i], tabDados);
        c->setObjectName(QStringLiteral("DBCheckBox%1").arg(i + 1));
        db::bindCheckBox(c, qryTipo, QString::fromLatin1(kFlags[i]), 1, 0);
        dados->addRow(QString(), c);
    }
    PageControl1->addTab(tabDados, QStringLiteral("Classificação Outra Parte"));

    auto* tabPesquisa = new QWidget;
    tabPesquisa->setObjectName(QStringLiteral("TabSheet2"));
    auto* pesq = new QFormLayout(tabPesquisa);
    edtCodigo = new QLineEdit(tabPesquisa);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    pesq->addRow(QStringLiteral("Código :"), edtCodigo);
    edtDescricao = new QLineEdit(tabPesquisa);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    pesq->addRow(QStringLiteral("Descrição :"), edtDescricao);
    CheckListBox1 = new QListWidget(tabPesquisa);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    for (const QString& t : {QStringLiteral("Parter Envolvida"), QStringLiteral("Não Cliente"),
                             QStringLiteral("Advogado Outra Parte")}) {
        auto* item = new QListWidgetItem(t, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    CheckListBox1->setMaximumHeight(70);
    pesq->addRow(QStringLiteral("Tipo :"), CheckListBox1);
    QPushButton* btnPesquisar = botao(tabPesquisa, "btnPesquisar", QStringLiteral("&Pesquisar"));
    pesq->addRow(QString(), btnPesquisar);
    PageControl1->addTab(tabPesquisa, QStringLiteral("Pesquisa "));
    topo->addWidget(PageControl1, 1);

    const ColunaBotoesParte colunaBotoes = CriaColunaBotoesParte(this);
    QVBoxLayout* botoes = colunaBotoes.coluna;
    BtnOk = colunaBotoes.ok;
    BtnGravar = colunaBotoes.gravar;
    BtnCancela = colunaBotoes.cancela;
    BtnInserir = colunaBotoes.inserir;
    BtnApagar = colunaBotoes.apagar;
    QPushButton* BtnImprime = colunaBotoes.imprime;
    botoes->addStretch();
    topo->addLayout(botoes);
    principal->addLayout(topo);

    auto* procura = new QGroupBox(QStringLiteral("Procura por :"), this);
    procura->setObjectName(QStringLiteral("GroupBox1"));
    auto* pl = new QHBoxLayout(procura);
    pl->addWidget(new QLabel(QStringLiteral("Descrição que Contenha :"), procura));
    Edit1 = new QLineEdit(procura);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    pl->addWidget(Edit1, 1);
    QPushButton* SpeedButton1 = botao(procura, "SpeedButton1", QStringLiteral("&Procura"));
    pl->addWidget(SpeedButton1);
    principal->addWidget(procura);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    db::bindView(DBGrid1, qryTipo);
    principal->addWidget(DBGrid1, 1);

    ui::conecta(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::conecta(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    ui::conecta(BtnInserir, &QPushButton::clicked, this, [this] { BtnInserirClick(); });
    ui::conecta(BtnGravar, &QPushButton::clicked, this, [this] { BtnGravarClick(); });
    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    ui::conecta(BtnCancela, &QPushButton::clicked, this, [this] { BtnCancelaClick(); });
    ui::conecta(BtnApagar, &QPushButton::clicked, this, [this] { BtnApagarClick(); });
    ui::conecta(BtnImprime, &QPushButton::clicked, this, [this] {
        std::unique_ptr<report::BandedReport> r = relatorio();
        ui_common::ExibeRelatorio(*r, QStringLiteral("Classificação de Outra Parte"));
    });
    connect(qryTipo, &db::RecordSet::stateChanged, this, [this] { ajustaBotoes(); });
    connect(qryTipo, &db::RecordSet::rowsReset, this, [this] { ajustaBotoes(); });

    abre(kSelect + QStringLiteral(" ORDER BY Tipo"), {});
    core::PersonalizaTelaInstalacao(this, core::datamGer().instalacao());
    ui_common::enterAvancaCampo(this);
    PageControl1->setCurrentIndex(0);
    ui_common::AplicaRegrasTela(this);
}

void TFrmTipoOutraParte::abre(const QString& sql, const db::Params& params)
{
    qryTipo->close();
    qryTipo->setSql(sql);
    qryTipo->clearParams();
    for (auto it = params.begin(); it != params.end(); ++it) qryTipo->setParam(it.key(), it.value());
    qryTipo->open();
    ajustaBotoes();
}

void TFrmTipoOutraParte::ajustaBotoes()
{
    BotoesRegistro b;
    b.ok = BtnOk;
    b.gravar = BtnGravar;
    b.cancela = BtnCancela;
    b.apagar = BtnApagar;
    b.grade = DBGrid1;
    b.gradeSempre = true;
    ui_common::ajustaBotoes(*qryTipo, b);
    BtnInserir->setEnabled(!qryTipo->isEditing());
}

void TFrmTipoOutraParte::SpeedButton1Click()
{
    if (Edit1->text().isEmpty()) {
        abre(kSelect + QStringLiteral(" ORDER BY Descricao"), {});
        return;
    }
    abre(kSelect + QStringLiteral(" WHERE fold(Descricao) LIKE fold(:d) ORDER BY Descricao"),
         {{QStringLiteral("d"), QLatin1Char('%') + Edit1->text() + QLatin1Char('%')}});
}

void TFrmTipoOutraParte::btnPesquisarClick()
{
    QString sql = kSelect + QStringLiteral(" WHERE 1 = 1");
    db::Params p;
    if (!edtCodigo->text().trimmed().isEmpty()) {
        bool ok = false;
        const int tipo = edtCodigo->text().trimmed().toInt(&ok);
        if (!ok) throw db::DataSetError(QStringLiteral("'%1' não é um número inteiro válido.").arg(edtCodigo->text()));
        sql += QStringLiteral(" AND Tipo = :tipo");
        p.insert(QStringLiteral("tipo"), tipo);
    }
    if (!edtDescricao->text().isEmpty()) {
        sql += QStringLiteral(" AND fold(Descricao) LIKE fold(:d)");
        p.insert(QStringLiteral("d"), QLatin1Char('%') + edtDescricao->text() + QLatin1Char('%'));
    }
    QStringList tipos;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked) tipos << QString::fromLatin1(kFlags[i]) + QStringLiteral(" = 1");
    if (!tipos.isEmpty()) sql += QStringLiteral(" AND (") + tipos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    abre(sql + QStringLiteral(" ORDER BY Tipo"), p);
}

void TFrmTipoOutraParte::BtnInserirClick()
{
    if (!qryTipo->isActive()) abre(kSelect + QStringLiteral(" ORDER BY Tipo"), {});
    qryTipo->append();
    PageControl1->setCurrentIndex(0);
    DBEdit2->setFocus();
}

void TFrmTipoOutraParte::BtnGravarClick()
{
    if (qryTipo->isEditing()) core::GravaDataSet(*qryTipo, QStringLiteral("Rirod_Tipo_OutraParte"));
}

void TFrmTipoOutraParte::BtnOkClick()
{
    if (qryTipo->isEditing()) core::GravaDataSet(*qryTipo, QStringLiteral("Rirod_Tipo_OutraParte"));
    accept();
}

void TFrmTipoOutraParte::BtnCancelaClick() { qryTipo->cancel(); }

void TFrmTipoOutraParte::BtnApagarClick()
{
    ApagaRegistroParte(*qryTipo, core::access::TipoOutraParteApagar);
}

std::unique_ptr<report::BandedReport> TFrmTipoOutraParte::relatorio() const
{
    return shell::listagemCadastro(QStringLiteral("Listagem de Classificação de Outra Parte"),
                                   {{QStringLiteral("Descrição"), QStringLiteral("Descricao"), 120}}, *qryTipo);
}

} // namespace lavrix::folders_quick
