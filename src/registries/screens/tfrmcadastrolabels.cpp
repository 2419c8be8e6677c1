#include "registries/screens/tfrmcadastrolabels.h"

#include "core/access/accesscodes.h"
#include "core/session.h"
#include "core/routines/safesave.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

using ::lavrix::text::s;
const QString kTabela = QStringLiteral("Rirod_Labels");

} // namespace

int TfrmCadastroLabels::proximoCodigo(db::Database& db)
{
    return db.scalar(s("SELECT COALESCE(MAX(codigo_formato), 0) + 1 FROM Rirod_Labels")).toInt();
}

TfrmCadastroLabels::TfrmCadastroLabels(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmCadastroLabels"));
    setWindowTitle(s("Cadastro de Títulos de Campos - Formato"));
    resize(640, 640);
    qryLabels = new db::RecordSet(core::database(), s("SELECT * FROM Rirod_Labels ORDER BY codigo_formato"), this);
    qryLabels->setUpdateTable(kTabela, {s("codigo_formato")});
    qryLabels->open();
    qryLabels->fieldByName(s("codigo_formato")).setDisplayLabel(s("Código"));
    qryLabels->fieldByName(s("descricao_formato")).setDisplayLabel(s("Descrição"));

    auto* raiz = new QVBoxLayout(this);
    auto* painel = new QGridLayout;
    auto campo = [&](const QString& nome, const QString& coluna, int max) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        db::bindEdit(e, qryLabels, coluna);
        if (max > 0) e->setMaxLength(max);
        return e;
    };
    edtCodigo = campo(s("edtCodigo"), s("codigo_formato"), 0);
    edtCodigo->setValidator(new QIntValidator(1, 32767, edtCodigo));
    edtCodigo->setMaximumWidth(80);
    edtDescricao = campo(s("edtDescricao"), s("descricao_formato"), 50);
    painel->addWidget(new QLabel(s("Código")), 0, 0);
    painel->addWidget(edtCodigo, 0, 1);
    painel->addWidget(new QLabel(s("Descrição")), 0, 2);
    painel->addWidget(edtDescricao, 0, 3, 1, 3);
    for (int i = 1; i <= 15; ++i) {
        const int linha = 1 + (i - 1) % 8;
        const int coluna = (i - 1) / 8 * 3;
        auto* titulo = campo(s("edtLabel%1").arg(i), s("label_%1").arg(i), 30);
        auto* tam = campo(s("edtTam%1").arg(i), s("tam_%1").arg(i), 0);
        tam->setValidator(new QIntValidator(0, 9999, tam));
        tam->setMaximumWidth(60);
        auto* rotulo = new QLabel(s("Título - Campo %1").arg(i));
        rotulo->setBuddy(titulo);
        painel->addWidget(rotulo, linha, coluna);
        auto* par = new QHBoxLayout;
        par->addWidget(titulo, 1);
        par->addWidget(new QLabel(s("Tam.")));
        par->addWidget(tam);
        painel->addLayout(par, linha, coluna + 1, 1, 2);
        edtLabel << titulo;
        edtTam << tam;
    }
    raiz->addLayout(painel);

    auto* botoes = new QHBoxLayout;
    btnInserir = ui_common::botao(this, "btnInserir", s("&Inserir"));
    btnGravar = ui_common::botao(this, "btnGravar", s("&Gravar"));
    btnCancela = ui_common::botao(this, "btnCancela", s("&Cancela"));
    btnApagar = ui_common::botao(this, "btnApagar", s("&Apagar"));
    btnOK = ui_common::botao(this, "btnOK", s("&OK"));
    DBNavigator1 = ui_common::criaNavegador(this, qryLabels);
    for (QPushButton* b : {btnInserir, btnGravar, btnCancela, btnApagar}) botoes->addWidget(b);
    botoes->addWidget(DBNavigator1);
    botoes->addStretch(1);
    botoes->addWidget(btnOK);
    raiz->addLayout(botoes);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(s("DBGrid1"));
    db::bindView(DBGrid1, qryLabels, {s("codigo_formato"), s("descricao_formato")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(DBGrid1, 1);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(qryLabels, &db::RecordSet::stateChanged, this, [this] { estado(); });
    ui_common::enterAvancaCampo(this);
    ui_common::DesabilitaMinimizar(this);
    estado();
    ui_common::AplicaRegrasTela(this);
}

TfrmCadastroLabels::~TfrmCadastroLabels()
{
    if (qryLabels->isEditing()) qryLabels->cancel();
    qryLabels->close();
}

void TfrmCadastroLabels::estado()
{
    ui_common::ajustaBotoes(*qryLabels, {.ok = btnOK, .gravar = btnGravar, .cancela = btnCancela, .apagar = btnApagar,
                                         .navegador = DBNavigator1});
    const bool editando = qryLabels->isEditing();
    DBGrid1->setEnabled(!editando);
    DBNavigator1->setEnabled(!editando);
    btnInserir->setEnabled(!editando);
}

void TfrmCadastroLabels::btnInserirClick()
{
    if (qryLabels->isEditing()) return;
    qryLabels->append();
    qryLabels->setValue(s("codigo_formato"), proximoCodigo(core::database()));
    edtCodigo->setFocus();
    edtCodigo->selectAll();
}

bool TfrmCadastroLabels::btnGravarClick()
{
    if (!qryLabels->isEditing()) return true;
    if (qryLabels->value(s("codigo_formato")).toString().trimmed().isEmpty()) {
        ui::warning(s("O campo código é obrigatório !"));
        edtCodigo->setFocus();
        return false;
    }
    if (qryLabels->value(s("descricao_formato")).toString().trimmed().isEmpty()) {
        ui::warning(s("O campo descrição é obrigatório !"));
        edtDescricao->setFocus();
        return false;
    }
    if (!ui_common::VerificaCamposObrigatorios(this, qryLabels, s("o formato"))) return false;
    core::GravaDataSet(*qryLabels, kTabela);
    return true;
}

void TfrmCadastroLabels::btnCancelaClick()
{
    if (qryLabels->isEditing()) qryLabels->cancel();
}

void TfrmCadastroLabels::btnApagarClick()
{
    if (qryLabels->isEmpty() || qryLabels->isEditing()) return;
    if (!ui_common::acessoPermitido(core::access::FormatoApagar, false)) {
        ui::information(s("O Formato não pôde ser apagado; podem haver lançametos com este código no sistema. Consulte "
                          "o Administrador"));
        return;
    }
    if (!ui::confirm(s("Apagar este registro?"))) return;
    core::ApagaDataSet(*qryLabels);
}

void TfrmCadastroLabels::btnOKClick()
{
    if (qryLabels->isEditing() && !btnGravarClick()) return;
    accept();
}

} // namespace lavrix::registries
