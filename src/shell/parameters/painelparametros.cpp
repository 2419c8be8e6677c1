#include "shell/parameters/painelparametros.h"

#include "core/datamodule/parametrossegredo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "platform/db/database.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "shell/parameters/parametrosnomeados.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "platform/text/texthelpers.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

// What the value edit shows for a sealed parameter that holds a value.
const QString kMascara = QStringLiteral("********");

const QLocale& brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

QPushButton* botaoPainel(QWidget* pai, const char* nome, const char* texto, const char* dica)
{
    auto* b = new QPushButton(s(texto), pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(s(dica));
    return b;
}

// The editor's rows: dark grey text on white and light grey, the current
// row in white bold on blue while it is not being edited.
class PintorParametros : public QStyledItemDelegate {
public:
    PintorParametros(db::RecordSet& qry, QObject* parent) : QStyledItemDelegate(parent), m_qry(qry) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const bool destacada = (o.state & QStyle::State_Selected) && !m_qry.isEditing();
        QColor fundo = index.row() % 2 ? QColor(0xED, 0xE9, 0xED) : QColor(Qt::white);
        QColor texto(0x57, 0x57, 0x57);
        if (destacada) {
            fundo = QColor(0x75, 0x75, 0xFF);
            texto = Qt::white;
            o.font.setBold(true);
        }
        p->save();
        p->fillRect(o.rect, fundo);
        p->setPen(texto);
        p->setFont(o.font);
        p->drawText(o.rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    o.fontMetrics.elidedText(o.text, Qt::ElideRight, o.rect.width() - 8));
        p->restore();
    }

private:
    db::RecordSet& m_qry;
};

QString semAspas(QString texto)
{
    texto.remove(QLatin1Char('"'));
    texto.remove(QLatin1Char('\''));
    return texto;
}

} // namespace

PainelParametros::PainelParametros(db::RecordSet& parametros, QWidget* parent) : QWidget(parent), m_qry(parametros)
{
    setObjectName(QStringLiteral("PainelParametros"));
    auto* raiz = new QVBoxLayout(this);

    auto* busca = new QHBoxLayout;
    lblLocaliza = new QLabel(s("Localiza Parâmetros"), this);
    edtLocaliza = new QLineEdit(this);
    edtLocaliza->setObjectName(QStringLiteral("edtLocalizaParametros"));
    lblLocaliza->setBuddy(edtLocaliza);
    busca->addWidget(lblLocaliza);
    busca->addWidget(edtLocaliza, 1);
    btnEditarParametro = botaoPainel(this, "btnEditarParametro", "Editar", "Editar Parâmetro");
    btnSalvarParametro = botaoPainel(this, "btnSalvarParametro", "Salvar", "Salvar");
    btnCancelarParametro = botaoPainel(this, "btnCancelarParametro", "Cancelar", "Cancelar");
    busca->addWidget(btnEditarParametro);
    busca->addWidget(btnSalvarParametro);
    busca->addWidget(btnCancelarParametro);
    raiz->addLayout(busca);

    // The shared grid tools: filter, sorting and the user's saved layout.
    grdParametros = new ui_common::Grid(this);
    grdParametros->setObjectName(QStringLiteral("grdParametros"));
    ui_common::bindGrid(grdParametros, &m_qry,
                        {{QStringLiteral("TipoParametro"), s("Tipo"), 140},
                         {QStringLiteral("DescParametro"), s("Descrição"), 260},
                         {QStringLiteral("DescExplicacao"), s("Explicação"), 400}});
    grdParametros->view()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdParametros->view()->setSelectionMode(QAbstractItemView::SingleSelection);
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
    mmoExplicacao = new QPlainTextEdit(pnlParametro);
    mmoExplicacao->setObjectName(QStringLiteral("mmoExplicacao"));
    mmoExplicacao->setReadOnly(true);
    mmoExplicacao->setMaximumHeight(110);
    mmoExplicacao->hide();
    detalhe->addRow(QString(), mmoExplicacao);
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
    ui::conecta(rgParametroBool, &QButtonGroup::idClicked, this, [this](int id) {
        emit booleanoMudou(id == 0 ? QStringLiteral("V") : QStringLiteral("F"));
    });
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
    m_qry.setSql(m_editor ? sqlLocalizaParametros(QString(), true) : QStringLiteral("SELECT * FROM Rirod_Parametros"));
    m_qry.clearParams();
    m_busca.clear();
    m_qry.open();
    m_qry.first();
}

void PainelParametros::localiza(const QString& digitado)
{
    QString texto = digitado;
    if (m_editor) {
        // Quotes never reach the search; with nothing else the list stays.
        texto = semAspas(digitado);
        if (texto.isEmpty() && !digitado.isEmpty()) return;
    }
    m_busca = texto;
    if (m_qry.isEditing()) m_qry.cancel();
    m_qry.close();
    m_qry.setDatabase(core::database());
    m_qry.setSql(sqlLocalizaParametros(texto, m_editor));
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
    mmoExplicacao->setPlainText(v("DescExplicacao").toString());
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
    emit registroMostrado();
}

void PainelParametros::modoEditor()
{
    m_editor = true;
    lblLocaliza->setText(s("Pesquisa de parâmetros"));
    edtLocaliza->setObjectName(QStringLiteral("edtPesquisa"));
    grdParametros->setColumnVisible(grdParametros->columnByField(QStringLiteral("DescExplicacao")), false);
    grdParametros->setColumnWidth(0, 130);
    grdParametros->setColumnWidth(1, 500);
    grdParametros->view()->setItemDelegate(new PintorParametros(m_qry, grdParametros));
    QFont negrito = lblDescricaoValor->font();
    negrito.setBold(true);
    lblDescricaoValor->setFont(negrito);
    // The explanation is read while browsing, when the detail is disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{lblTipoValor, lblDescricaoValor, mmoExplicacao}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, p.color(QPalette::Active, QPalette::WindowText));
        p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
        w->setPalette(p);
    }
    mmoExplicacao->show();
}

QString PainelParametros::siglaAtual() const
{
    return m_qry.isActive() && (!m_qry.isEmpty() || m_qry.isEditing())
               ? m_qry.value(QStringLiteral("SiglaParametro")).toString()
               : QString();
}

QString PainelParametros::textoEditado() const { return edtParametroStr->text(); }

void PainelParametros::defineTextoEditado(const QString& texto)
{
    edtParametroStr->setText(texto);
    m_alterado = true;
}

QString PainelParametros::booleanoEscolhido() const
{
    const int escolha = rgParametroBool->checkedId();
    return escolha == 0 ? QStringLiteral("V") : escolha == 1 ? QStringLiteral("F") : QString();
}

void PainelParametros::escolheBooleano(const QString& valor)
{
    rgParametroBool->setExclusive(false);
    rbVerdadeiro->setChecked(valor == QLatin1String("V"));
    rbFalso->setChecked(valor == QLatin1String("F"));
    rgParametroBool->setExclusive(true);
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
    // A secret an earlier build stored in clear is sealed by this save.
    const QString gravado = m_qry.isEditing() ? m_qry.value(QStringLiteral("ParametroStr")).toString() : QString();
    const bool segredoEmClaro = segredoAtual() && !gravado.isEmpty() && !crypto::isSealed(gravado);
    if (!m_alterado && !segredoEmClaro) {
        if (m_qry.isEditing()) m_qry.cancel();
        TrataBotoesParametro();
        return;
    }
    if (m_regras.podeGravar && !m_regras.podeGravar()) return;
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
    if (m_regras.naGravacao) {
        db::Database db = m_qry.database();
        db::Transaction t(db);
        m_regras.naGravacao(m_qry);
        core::GravaDataSet(m_qry, {}, true);
        t.commit();
    } else {
        core::GravaDataSet(m_qry, {}, true);
    }
    // The program reads the parameters from the data module's cache: the
    // saved value is what every screen reads from now on.
    core::datamGer().AtualizarParametros();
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
