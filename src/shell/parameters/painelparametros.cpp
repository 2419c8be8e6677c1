#include "shell/parameters/painelparametros.h"

#include "core/datamodule/parametrossegredo.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "shell/parameters/parametrosnomeados.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// What the value edit shows for a sealed parameter that holds a value.
const QString kMascara = QStringLiteral("********");

const QLocale& brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

QPushButton* botao(QWidget* pai, const char* nome, const char* texto, const char* dica)
{
    auto* b = new QPushButton(s(texto), pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(s(dica));
    return b;
}

} // namespace

PainelParametros::PainelParametros(db::RecordSet& parametros, QWidget* parent) : QWidget(parent), m_qry(parametros)
{
    setObjectName(QStringLiteral("PainelParametros"));
    auto* raiz = new QVBoxLayout(this);

    auto* busca = new QHBoxLayout;
    auto* lblLocaliza = new QLabel(s("Localiza Parâmetros"), this);
    edtLocaliza = new QLineEdit(this);
    edtLocaliza->setObjectName(QStringLiteral("edtLocalizaParametros"));
    lblLocaliza->setBuddy(edtLocaliza);
    busca->addWidget(lblLocaliza);
    busca->addWidget(edtLocaliza, 1);
    btnEditarParametro = botao(this, "btnEditarParametro", "Editar", "Editar Parâmetro");
    btnSalvarParametro = botao(this, "btnSalvarParametro", "Salvar", "Salvar");
    btnCancelarParametro = botao(this, "btnCancelarParametro", "Cancelar", "Cancelar");
    busca->addWidget(btnEditarParametro);
    busca->addWidget(btnSalvarParametro);
    busca->addWidget(btnCancelarParametro);
    raiz->addLayout(busca);

    grdParametros = new QTableView(this);
    grdParametros->setObjectName(QStringLiteral("grdParametros"));
    grdParametros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdParametros->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdParametros->setSelectionMode(QAbstractItemView::SingleSelection);
    grdParametros->verticalHeader()->hide();
    grdParametros->horizontalHeader()->setStretchLastSection(true);
    db::bindView(grdParametros, &m_qry,
                 {QStringLiteral("TipoParametro"), QStringLiteral("DescParametro"), QStringLiteral("DescExplicacao")});
    grdParametros->setColumnWidth(0, 140);
    grdParametros->setColumnWidth(1, 260);
    raiz->addWidget(grdParametros, 1);

    pnlParametro = new QGroupBox(this);
    pnlParametro->setObjectName(QStringLiteral("pnlParametro"));
    auto* detalhe = new QFormLayout(pnlParametro);
    lblTipoValor = new QLabel(pnlParametro);
    lblTipoValor->setObjectName(QStringLiteral("lblTipoParametro"));
    lblDescricaoValor = new QLabel(pnlParametro);
    lblDescricaoValor->setObjectName(QStringLiteral("lblDescParametro"));
    lblDescricaoValor->setWordWrap(true);
    edtParametroStr = new QLineEdit(pnlParametro);
    edtParametroStr->setObjectName(QStringLiteral("edtParametroStr"));
    edtParametroStr->setMaxLength(255);
    edtParametroInt = new QLineEdit(pnlParametro);
    edtParametroInt->setObjectName(QStringLiteral("edtParametroInt"));
    edtParametroInt->setValidator(new QIntValidator(edtParametroInt));
    edtParametroFlo = new QLineEdit(pnlParametro);
    edtParametroFlo->setObjectName(QStringLiteral("edtParametroFlo"));
    auto* booleano = new QWidget(pnlParametro);
    booleano->setObjectName(QStringLiteral("rgParametroBool"));
    auto* lb = new QHBoxLayout(booleano);
    lb->setContentsMargins(0, 0, 0, 0);
    rbVerdadeiro = new QRadioButton(s("Verdadeiro"), booleano);
    rbVerdadeiro->setObjectName(QStringLiteral("rbVerdadeiro"));
    rbFalso = new QRadioButton(s("Falso"), booleano);
    rbFalso->setObjectName(QStringLiteral("rbFalso"));
    rgParametroBool = new QButtonGroup(this);
    rgParametroBool->addButton(rbVerdadeiro, 0);
    rgParametroBool->addButton(rbFalso, 1);
    lb->addWidget(rbVerdadeiro);
    lb->addWidget(rbFalso);
    lb->addStretch();
    detalhe->addRow(s("Tipo:"), lblTipoValor);
    detalhe->addRow(QString(), lblDescricaoValor);
    detalhe->addRow(s("Valor texto:"), edtParametroStr);
    detalhe->addRow(s("Valor inteiro:"), edtParametroInt);
    detalhe->addRow(s("Valor decimal:"), edtParametroFlo);
    detalhe->addRow(s("Verdadeiro ou Falso:"), booleano);
    raiz->addWidget(pnlParametro);

    pnlParametro->setEnabled(false);
    btnSalvarParametro->setEnabled(false);
    btnCancelarParametro->setEnabled(false);

    auto marca = [this] {
        if (!m_mostrando) m_alterado = true;
    };
    connect(edtParametroStr, &QLineEdit::textEdited, this, marca);
    connect(edtParametroInt, &QLineEdit::textEdited, this, marca);
    connect(edtParametroFlo, &QLineEdit::textEdited, this, marca);
    connect(rgParametroBool, &QButtonGroup::idClicked, this, marca);
    ui::conecta(edtLocaliza, &QLineEdit::textChanged, this, [this](const QString& t) { localiza(t); });
    ui::conecta(btnEditarParametro, &QPushButton::clicked, this, [this] { EditarClick(); });
    ui::conecta(btnSalvarParametro, &QPushButton::clicked, this, [this] { SalvarClick(); });
    ui::conecta(btnCancelarParametro, &QPushButton::clicked, this, [this] { CancelarClick(); });
    connect(&m_qry, &db::RecordSet::currentChanged, this, [this] { mostraRegistro(); });
    connect(&m_qry, &db::RecordSet::rowsReset, this, [this] { mostraRegistro(); });
    connect(&m_qry, &db::RecordSet::stateChanged, this, [this] { mostraRegistro(); });
}

void PainelParametros::reabre()
{
    if (m_qry.isEditing()) m_qry.cancel();
    m_qry.close();
    m_qry.setDatabase(core::database());
    m_qry.setSql(QStringLiteral("SELECT * FROM Rirod_Parametros"));
    m_qry.clearParams();
    m_busca.clear();
    m_qry.open();
    m_qry.first();
}

void PainelParametros::localiza(const QString& texto)
{
    m_busca = texto;
    if (m_qry.isEditing()) m_qry.cancel();
    m_qry.close();
    m_qry.setDatabase(core::database());
    m_qry.setSql(sqlLocalizaParametros(texto));
    m_qry.clearParams();
    if (!texto.isEmpty()) m_qry.setParam(QStringLiteral("val"), valorLocalizaParametros(texto));
    m_qry.open();
    m_qry.first();
}

void PainelParametros::atualiza()
{
    const QVariant codigo = m_qry.isActive() && !m_qry.isEmpty() ? m_qry.value(QStringLiteral("CodParametro")) : QVariant();
    localiza(m_busca);
    if (codigo.isValid()) m_qry.locate(QStringLiteral("CodParametro"), codigo);
}

void PainelParametros::TrataBotoesParametro()
{
    btnSalvarParametro->setEnabled(!btnSalvarParametro->isEnabled());
    btnEditarParametro->setEnabled(!btnEditarParametro->isEnabled());
    btnCancelarParametro->setEnabled(!btnCancelarParametro->isEnabled());
    pnlParametro->setEnabled(!pnlParametro->isEnabled());
    grdParametros->setEnabled(btnEditarParametro->isEnabled());
    edtLocaliza->setEnabled(btnEditarParametro->isEnabled());
    emit editarHabilitadoMudou(btnEditarParametro->isEnabled());
}

bool PainelParametros::editarHabilitado() const { return btnEditarParametro->isEnabled(); }

bool PainelParametros::segredoAtual() const
{
    return m_qry.isActive() && !m_qry.isEmpty() &&
           core::ParametroSegredo(m_qry.value(QStringLiteral("SiglaParametro")).toString());
}

void PainelParametros::mostraRegistro()
{
    m_mostrando = true;
    const bool temLinha = m_qry.isActive() && (!m_qry.isEmpty() || m_qry.isEditing());
    auto v = [&](const char* campo) { return temLinha ? m_qry.value(QLatin1String(campo)) : QVariant(); };
    lblTipoValor->setText(v("TipoParametro").toString());
    lblDescricaoValor->setText(v("DescParametro").toString());
    const bool segredo = temLinha && segredoAtual();
    edtParametroStr->setEchoMode(segredo ? QLineEdit::Password : QLineEdit::Normal);
    if (segredo) {
        // Never the value: a mask while browsing, an empty edit to type a
        // replacement while editing.
        const bool gravado = !v("ParametroStr").toString().isEmpty();
        edtParametroStr->setText(!m_qry.isEditing() && gravado ? kMascara : QString());
        edtParametroStr->setPlaceholderText(m_qry.isEditing() && gravado ? s("(mantido se vazio)") : QString());
    } else {
        edtParametroStr->setText(v("ParametroStr").toString());
        edtParametroStr->setPlaceholderText(QString());
    }
    const QVariant inteiro = v("ParametroInt");
    edtParametroInt->setText(inteiro.isNull() ? QString() : QString::number(inteiro.toLongLong()));
    const QVariant decimal = v("ParametroFlo");
    edtParametroFlo->setText(decimal.isNull() ? QString() : brasil().toString(decimal.toDouble(), 'g', 15));
    const QString logico = v("ParametroBool").toString();
    rgParametroBool->setExclusive(false);
    rbVerdadeiro->setChecked(logico == QLatin1String("V"));
    rbFalso->setChecked(logico == QLatin1String("F"));
    rgParametroBool->setExclusive(true);
    m_mostrando = false;
}

void PainelParametros::EditarClick()
{
    if (!m_qry.isActive() || m_qry.isEmpty()) return;
    m_qry.edit();
    TrataBotoesParametro();
    mostraRegistro();
    edtParametroStr->setFocus();
    m_alterado = false;
}

void PainelParametros::SalvarClick()
{
    if (!m_alterado) {
        if (m_qry.isEditing()) m_qry.cancel();
        TrataBotoesParametro();
        return;
    }
    if (segredoAtual()) {
        m_qry.setValue(QStringLiteral("ParametroStr"),
                       core::ParametroSegredoParaGravar(edtParametroStr->text(),
                                                        m_qry.fieldByName(QStringLiteral("ParametroStr")).oldValue().toString()));
    } else {
        m_qry.setValue(QStringLiteral("ParametroStr"), edtParametroStr->text());
    }
    const QString inteiro = edtParametroInt->text().trimmed();
    m_qry.setValue(QStringLiteral("ParametroInt"), inteiro.isEmpty() ? QVariant() : QVariant(inteiro.toInt()));
    const QString decimal = edtParametroFlo->text().trimmed();
    if (decimal.isEmpty()) {
        m_qry.setValue(QStringLiteral("ParametroFlo"), QVariant());
    } else {
        bool ok = false;
        const double d = brasil().toDouble(decimal, &ok);
        m_qry.setValue(QStringLiteral("ParametroFlo"), ok ? QVariant(d) : QVariant(decimal));
    }
    const int escolha = rgParametroBool->checkedId();
    m_qry.setValue(QStringLiteral("ParametroBool"),
                   escolha == 0 ? QVariant(QStringLiteral("V")) : escolha == 1 ? QVariant(QStringLiteral("F")) : QVariant());
    core::GravaDataSet(m_qry, {}, true);
    m_alterado = false;
    TrataBotoesParametro();
    emit parametroSalvo();
}

void PainelParametros::CancelarClick()
{
    if (m_qry.isEditing()) m_qry.cancel();
    m_alterado = false;
    TrataBotoesParametro();
}

} // namespace lavrix::shell
