#include "ui_common/tfrm_secacesso.h"

#include "core/access/accesscodes.h"
#include "core/routines/log.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::ui_common {

namespace {

struct Tipo {
    int codigo;
    const char* radio;
    const char* lista;
};

const Tipo kTipos[] = {
    {0, "Usuário", "Usuario"},        {2, "Grupo Segurança", "Grupo Segurança"}, {4, "Setor", "Setor"},
    {8, "Grupos Advogados", "Grupo Advogados"}, {12, "Unidade", "Unidade"},   {16, "Acesso", "Acesso"},
    {18, "Perfil Cliente", "Perfil Cliente"},   {99, "Todos", "Todos"},
};

QString atencao(const char* texto)
{
    return QStringLiteral("*** ATENÇÃO ***\r ") + QString::fromUtf8(texto);
}

bool administrador() { return acessoPermitido(QString::fromLatin1(core::access::AdministradorTeste), false); }

QPushButton* botaoSecacesso(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

} // namespace

const QList<int>& TFrm_Secacesso::tipos()
{
    static const QList<int> t = [] {
        QList<int> l;
        for (const Tipo& x : kTipos) l << x.codigo;
        return l;
    }();
    return t;
}

QString TFrm_Secacesso::textoTipo(int tipo)
{
    for (const Tipo& x : kTipos)
        if (x.codigo == tipo) return QString::fromUtf8(x.lista);
    return {};
}

TFrm_Secacesso::TFrm_Secacesso(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Secacesso"));
    setWindowTitle(QStringLiteral("Acessos de Segurança"));
    resize(720, 520);
    auto* raiz = new QVBoxLayout(this);

    pnlTitulo = new QLabel(this);
    pnlTitulo->setObjectName(QStringLiteral("pnlTitulo"));
    pnlTitulo->setAlignment(Qt::AlignCenter);
    pnlTitulo->setMinimumHeight(28);
    pnlTitulo->setAutoFillBackground(true);
    QPalette pt = pnlTitulo->palette();
    pt.setColor(QPalette::Window, corObrigatoria());
    pnlTitulo->setPalette(pt);
    QFont ft = pnlTitulo->font();
    ft.setBold(true);
    pnlTitulo->setFont(ft);
    raiz->addWidget(pnlTitulo);

    // The rules of the control.
    qrySecacesso = new db::RecordSet(this);
    qrySecacesso->setObjectName(QStringLiteral("qrySecacesso"));
    QString casoTipo = QStringLiteral("CASE A.Seca_tipo");
    for (const Tipo& x : kTipos)
        casoTipo += QStringLiteral(" WHEN %1 THEN '%2'").arg(x.codigo).arg(QString::fromUtf8(x.lista));
    casoTipo += QStringLiteral(" END");
    qrySecacesso->setSql(QStringLiteral("SELECT A.Seca_id, %1 AS Descricao, A.Seca_conteudo, A.Seca_Label, A.Seca_edit, "
                                        "A.Seca_Visible, A.Seca_obrigatorio, A.Seca_Sec_id, A.Seca_tipo "
                                        "FROM Rirod_secAcesso A WHERE A.Seca_Sec_id = :id ORDER BY Descricao, A.Seca_id")
                             .arg(casoTipo));
    qrySecacesso->setUpdateTable(QStringLiteral("Rirod_secAcesso"), {QStringLiteral("Seca_id")});
    using db::ColumnType;
    qrySecacesso->addField(QStringLiteral("Seca_id"), ColumnType::Integer).setDisplayLabel(QStringLiteral("ID")).setAutoIncrement();
    qrySecacesso->addField(QStringLiteral("Descricao"), ColumnType::Text, 30)
        .setDisplayLabel(QStringLiteral("Descrição"))
        .setInUpdate(false);
    qrySecacesso->addField(QStringLiteral("Seca_conteudo"), ColumnType::Text, 100).setDisplayLabel(QStringLiteral("Valor"));
    qrySecacesso->addField(QStringLiteral("Seca_Label"), ColumnType::Text, 200).setDisplayLabel(QStringLiteral("Label (texto)"));
    qrySecacesso->addField(QStringLiteral("Seca_edit"), ColumnType::Boolean).setDisplayLabel(QStringLiteral("Editável"));
    qrySecacesso->addField(QStringLiteral("Seca_Visible"), ColumnType::Boolean).setDisplayLabel(QStringLiteral("Visível"));
    qrySecacesso->addField(QStringLiteral("Seca_obrigatorio"), ColumnType::Boolean)
        .setDisplayLabel(QStringLiteral("Obrigatório"));
    qrySecacesso->addField(QStringLiteral("Seca_Sec_id"), ColumnType::Integer).setVisible(false);
    qrySecacesso->addField(QStringLiteral("Seca_tipo"), ColumnType::Integer).setVisible(false);

    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->verticalHeader()->hide();
    db::bindView(cxGrid1, qrySecacesso);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(cxGrid1, 1);

    // The rule being inserted or changed.
    pnlEdicao = new QWidget(this);
    pnlEdicao->setObjectName(QStringLiteral("pnlEdicao"));
    auto* edicao = new QGridLayout(pnlEdicao);
    edicao->setContentsMargins(0, 0, 0, 0);
    rgTipoAcesso = new QGroupBox(QStringLiteral("Tipo do Acesso"), pnlEdicao);
    rgTipoAcesso->setObjectName(QStringLiteral("rgTipoAcesso"));
    auto* radios = new QGridLayout(rgTipoAcesso);
    int i = 0;
    for (const Tipo& x : kTipos) {
        auto* rb = new QRadioButton(QString::fromUtf8(x.radio), rgTipoAcesso);
        rb->setObjectName(QStringLiteral("rbTipo%1").arg(x.codigo));
        radios->addWidget(rb, i / 4, i % 4);
        rbTipos << rb;
        const int codigo = x.codigo;
        ui::conecta(rb, &QRadioButton::clicked, this, [this, codigo] { rgTipoAcessoClick(codigo); });
        ++i;
    }
    edicao->addWidget(rgTipoAcesso, 0, 0, 1, 4);

    auto* lblValor = new QLabel(QStringLiteral("Valor"), pnlEdicao);
    edicao->addWidget(lblValor, 1, 0);
    auto* valor = new QHBoxLayout;
    cbValor = new QComboBox(pnlEdicao);
    cbValor->setObjectName(QStringLiteral("cbValor"));
    cbValor->setMinimumWidth(320);
    edtConteudo = new QLineEdit(pnlEdicao);
    edtConteudo->setObjectName(QStringLiteral("edtConteudo"));
    edtConteudo->setMaxLength(100);
    btnSetor = botaoSecacesso(pnlEdicao, "btnSetor", QStringLiteral("Setor..."));
    valor->addWidget(cbValor, 2);
    valor->addWidget(edtConteudo, 1);
    valor->addWidget(btnSetor);
    edicao->addLayout(valor, 1, 1, 1, 3);

    auto* lblLabel = new QLabel(QStringLiteral("Label (texto)"), pnlEdicao);
    edicao->addWidget(lblLabel, 2, 0);
    edtLabel = new QLineEdit(pnlEdicao);
    edtLabel->setObjectName(QStringLiteral("edtLabel"));
    edtLabel->setMaxLength(200);
    edicao->addWidget(edtLabel, 2, 1, 1, 3);
    db::bindEdit(edtLabel, qrySecacesso, QStringLiteral("Seca_Label"));

    chkEditavel = new QCheckBox(QStringLiteral("Editável"), pnlEdicao);
    chkEditavel->setObjectName(QStringLiteral("chkEditavel"));
    chkVisivel = new QCheckBox(QStringLiteral("Visível"), pnlEdicao);
    chkVisivel->setObjectName(QStringLiteral("chkVisivel"));
    chkObrigatorio = new QCheckBox(QStringLiteral("Obrigatório"), pnlEdicao);
    chkObrigatorio->setObjectName(QStringLiteral("chkObrigatorio"));
    edicao->addWidget(chkEditavel, 3, 1);
    edicao->addWidget(chkVisivel, 3, 2);
    edicao->addWidget(chkObrigatorio, 3, 3);
    db::bindCheckBox(chkEditavel, qrySecacesso, QStringLiteral("Seca_edit"));
    db::bindCheckBox(chkVisivel, qrySecacesso, QStringLiteral("Seca_Visible"));
    db::bindCheckBox(chkObrigatorio, qrySecacesso, QStringLiteral("Seca_obrigatorio"));
    raiz->addWidget(pnlEdicao);

    auto* botoes = new QHBoxLayout;
    btnInserir = botaoSecacesso(this, "btnInserir", QStringLiteral("&Inserir"));
    btnEditar = botaoSecacesso(this, "btnEditar", QStringLiteral("&Editar"));
    btnGravar = botaoSecacesso(this, "btnGravar", QStringLiteral("&Gravar"));
    btnApagar = botaoSecacesso(this, "btnApagar", QStringLiteral("&Apagar"));
    btnCancela = botaoSecacesso(this, "btnCancela", QStringLiteral("&Cancela"));
    btnFechar = botaoSecacesso(this, "btnFechar", QStringLiteral("&Fechar"));
    for (QPushButton* b : {btnInserir, btnEditar, btnGravar, btnApagar, btnCancela}) botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    raiz->addLayout(botoes);
    for (QPushButton* b : {btnInserir, btnEditar, btnGravar, btnApagar, btnCancela, btnFechar, btnSetor})
        b->setAutoDefault(false);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    ui::conecta(btnSetor, &QPushButton::clicked, this, [this] { btnSetorClick(); });
    ui::conecta(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    connect(qrySecacesso, &db::RecordSet::stateChanged, this, [this] { habilitaBotoes(); });
    connect(qrySecacesso, &db::RecordSet::currentChanged, this, [this] { habilitaBotoes(); });
    habilitaBotoes();
    AplicaRegrasTela(this);
}

bool TFrm_Secacesso::prepara(const QString& form, const QString& componente, int idForm, const QString& campo)
{
    if (!administrador()) {
        ui::error(QStringLiteral("Somente para administradores"));
        return false;
    }
    pnlTitulo->setText(campo.isEmpty() ? componente : componente + QStringLiteral(" (") + campo + QLatin1Char(')'));
    pnlTitulo->setVisible(acessoPermitido(QString::fromLatin1(core::access::RegrasComponenteTitulo), false));
    const QVariant id = core::database().scalar(
        QStringLiteral("SELECT MIN(Sec_id) FROM Rirod_secComponente WHERE Sec_Form = :form AND Sec_componente = :componente "
                       "AND IDForm = :idform"),
        {{QStringLiteral("form"), form}, {QStringLiteral("componente"), componente}, {QStringLiteral("idform"), idForm}});
    if (id.isNull() || !id.isValid()) return false;
    m_secId = id.toInt();
    qrySecacesso->setDatabase(core::database());
    qrySecacesso->setParam(QStringLiteral("id"), m_secId);
    qrySecacesso->close();
    qrySecacesso->open();
    DesabilitaMinimizar(this);
    habilitaBotoes();
    return true;
}

void TFrm_Secacesso::inicia(const QString& form, const QString& componente, int idForm, const QString& campo)
{
    if (prepara(form, componente, idForm, campo)) exec();
}

int TFrm_Secacesso::tipoEscolhido() const
{
    for (int i = 0; i < rbTipos.size(); ++i)
        if (rbTipos[i]->isChecked()) return tipos().at(i);
    return -1;
}

void TFrm_Secacesso::marcaTipo(int tipo)
{
    const int i = tipos().indexOf(tipo);
    if (i >= 0) rbTipos[i]->setChecked(true);
}

void TFrm_Secacesso::preencheLista(int tipo)
{
    cbValor->clear();
    QString sql;
    switch (tipo) {
    case 0: sql = QStringLiteral("SELECT Codigo, Nome AS Descricao FROM Rirod_Sistema ORDER BY Nome"); break;
    case 2:
        sql = QStringLiteral("SELECT CAST(SecG_id AS VARCHAR(20)) AS Codigo, SecG_descricao AS Descricao "
                             "FROM Rirod_Sec_Grupos WHERE COALESCE(Inativo, 0) = 0 ORDER BY SecG_descricao");
        break;
    case 8: sql = QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoAdvogado ORDER BY Descricao"); break;
    case 12: sql = QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"); break;
    case 18:
        sql = QStringLiteral("SELECT CAST(id AS VARCHAR(20)) AS Codigo, descricao AS Descricao FROM Rirod_Perfil_Regra "
                             "ORDER BY descricao");
        break;
    default: return;
    }
    db::Query q = core::database().select(sql);
    while (q.next()) {
        const QString codigo = q.text(QStringLiteral("Codigo")).trimmed();
        cbValor->addItem(codigo + QStringLiteral(" - ") + q.text(QStringLiteral("Descricao")), codigo);
    }
    cbValor->setCurrentIndex(-1);
}

void TFrm_Secacesso::preparaValor(int tipo, bool esvaziar)
{
    btnSetor->setVisible(tipo == 4);
    cbValor->setVisible(tipo != 4 && tipo != 16 && tipo != 99);
    edtConteudo->setEnabled(tipo == 16);
    edtConteudo->setVisible(tipo == 4 || tipo == 16);
    edtConteudo->setReadOnly(tipo == 4);
    if (esvaziar) {
        edtConteudo->clear();
        if (qrySecacesso->isEditing()) qrySecacesso->setValue(QStringLiteral("Seca_conteudo"), QString());
    }
    preencheLista(tipo);
    const QString atual = qrySecacesso->isActive() && !qrySecacesso->isEmpty()
                              ? qrySecacesso->value(QStringLiteral("Seca_conteudo")).toString().trimmed()
                              : QString();
    if (!esvaziar) {
        if (cbValor->isVisibleTo(this)) cbValor->setCurrentIndex(cbValor->findData(atual));
        else edtConteudo->setText(atual);
    }
}

void TFrm_Secacesso::rgTipoAcessoClick(int tipo)
{
    if (qrySecacesso->isEditing()) qrySecacesso->setValue(QStringLiteral("Seca_tipo"), tipo);
    preparaValor(tipo, true);
}

void TFrm_Secacesso::btnInserirClick()
{
    qrySecacesso->append();
    qrySecacesso->setValue(QStringLiteral("Seca_Sec_id"), m_secId);
    qrySecacesso->setValue(QStringLiteral("Seca_tipo"), 0);
    qrySecacesso->setValue(QStringLiteral("Seca_conteudo"), QString());
    qrySecacesso->setValue(QStringLiteral("Seca_Visible"), true);
    qrySecacesso->setValue(QStringLiteral("Seca_edit"), true);
    qrySecacesso->setValue(QStringLiteral("Seca_obrigatorio"), false);
    marcaTipo(0);
    preparaValor(0, true);
}

void TFrm_Secacesso::btnEditarClick()
{
    if (!qrySecacesso->isActive() || qrySecacesso->isEmpty()) return;
    qrySecacesso->edit();
    const int tipo = qrySecacesso->value(QStringLiteral("Seca_tipo")).toInt();
    marcaTipo(tipo);
    preparaValor(tipo, false);
}

void TFrm_Secacesso::btnSetorClick()
{
    const QString atual = edtConteudo->text();
    edtConteudo->setText(escolheCodigo(QStringLiteral("IniciaSetAtivos"), atual));
}

void TFrm_Secacesso::btnGravarClick()
{
    if (!qrySecacesso->isEditing()) return;
    if (!administrador()) {
        ui::error(QStringLiteral("Somente para administradores"));
        return;
    }
    const int tipo = tipoEscolhido() < 0 ? 0 : tipoEscolhido();
    QString conteudo;
    if (tipo == 4 || tipo == 16) conteudo = edtConteudo->text().trimmed();
    else if (tipo != 99) conteudo = cbValor->currentIndex() >= 0 ? cbValor->currentData().toString() : QString();
    if (tipo == 0 && conteudo.isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar um usuário."));
        return;
    }
    const bool visivel = chkVisivel->isChecked();
    const bool editavel = chkEditavel->isChecked();
    const bool obrigatorio = chkObrigatorio->isChecked();
    if (obrigatorio && !visivel && !ui::confirm(atencao("Esta opção ficou \"Não Visível\" e \"Obrigatória\", deseja continuar?")))
        return;
    if (!editavel && obrigatorio && !ui::confirm(atencao("Esta opção ficou \"Não Editável\" e \"Obrigatória\", deseja continuar?")))
        return;
    if (!visivel && editavel && !ui::confirm(atencao("Esta opção ficou \"Não Visível\" e \"Editável\", deseja continuar?")))
        return;
    qrySecacesso->setValue(QStringLiteral("Seca_tipo"), tipo);
    qrySecacesso->setValue(QStringLiteral("Seca_conteudo"), conteudo);
    core::DefineChaveGravacao(*qrySecacesso, QStringLiteral("Seca_id"));
    core::GravaDataSet(*qrySecacesso, QStringLiteral("Rirod_secAcesso"), true);
    CarregaRegrasSeguranca(true);
}

void TFrm_Secacesso::btnApagarClick()
{
    if (!qrySecacesso->isActive() || qrySecacesso->isEmpty() || qrySecacesso->isEditing()) return;
    core::ApagaDataSet(*qrySecacesso, true);
    CarregaRegrasSeguranca(true);
}

void TFrm_Secacesso::btnCancelaClick() { qrySecacesso->cancel(); }

void TFrm_Secacesso::habilitaBotoes()
{
    const bool editando = qrySecacesso->isEditing();
    const bool temRegra = qrySecacesso->isActive() && !qrySecacesso->isEmpty()
                          && qrySecacesso->value(QStringLiteral("Seca_id")).toInt() > 0;
    btnCancela->setEnabled(editando);
    btnGravar->setEnabled(editando);
    btnInserir->setEnabled(!editando);
    btnEditar->setEnabled(!editando && temRegra);
    btnApagar->setEnabled(!editando && temRegra);
    pnlEdicao->setVisible(editando);
    cxGrid1->setEnabled(!editando);
}

void TFrm_Secacesso::FormClose()
{
    if (m_fechado) return;
    m_fechado = true;
    if (qrySecacesso->isEditing()) qrySecacesso->cancel();
    if (m_secId <= 0) return;
    try {
        db::Database& db = core::database();
        const int regras = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_secAcesso WHERE Seca_Sec_id = :id"),
                                     {{QStringLiteral("id"), m_secId}})
                               .toInt();
        if (regras == 0)
            db.exec(QStringLiteral("DELETE FROM Rirod_secComponente WHERE Sec_id = :id"), {{QStringLiteral("id"), m_secId}});
    } catch (const std::exception& e) {
        core::GravaLog(QString(), QString(), QStringLiteral("Acessos de Segurança: ") + ui::exceptionText(e));
    }
}

void TFrm_Secacesso::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace lavrix::ui_common
