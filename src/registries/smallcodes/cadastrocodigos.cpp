#include "registries/smallcodes/cadastrocodigos.h"

#include "core/audit/audit.h"
#include "core/datamodule/consultasdados.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "ui_common/acesso.h"
#include "platform/db/dberror.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::registries {

using db::RecordSet;
using ui_common::TfrmCadastroPadrao;

void DefineCampos(RecordSet& rs, std::initializer_list<Campo> campos)
{
    for (const Campo& c : campos) {
        db::Field& f = rs.addField(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
        if (c.rotulo) f.setDisplayLabel(QString::fromUtf8(c.rotulo));
        if (c.obrigatorio) f.setRequired();
        if (c.autoIncremento) f.setAutoIncrement();
        if (!c.visivel) f.setVisible(false);
    }
}

void DefineAcessos(TfrmCadastroPadrao& tela, const char* gravar, const char* inserir, const char* apagar,
                   const char* editar, const char* ok)
{
    tela.AcessoGravar = QString::fromLatin1(gravar);
    tela.AcessoInserir = QString::fromLatin1(inserir);
    tela.AcessoApagar = QString::fromLatin1(apagar);
    tela.AcessoEditar = QString::fromLatin1(editar);
    tela.AcessoOk = QString::fromLatin1(ok);
}

QFormLayout* Formulario(QWidget* aba)
{
    if (auto* f = qobject_cast<QFormLayout*>(aba->layout())) return f;
    return new QFormLayout(aba);
}

QLineEdit* Edita(TfrmCadastroPadrao& tela, QWidget* aba, const char* nome, const QString& rotulo, const char* campo,
                 int tamanho)
{
    auto* e = new QLineEdit(aba);
    e->setObjectName(QString::fromLatin1(nome));
    if (tamanho > 0) e->setMaxLength(tamanho);
    if (campo) {
        db::bindEdit(e, tela.qryPadrao, QString::fromLatin1(campo));
        const db::Field* f = tela.qryPadrao->findField(QString::fromLatin1(campo));
        if (f && f->isRequired()) ui_common::pintaControle(e, ui_common::corObrigatoria());
        if (f && tamanho == 0 && f->size() > 0) e->setMaxLength(f->size());
    }
    Formulario(aba)->addRow(rotulo, e);
    return e;
}

QCheckBox* Marca(TfrmCadastroPadrao& tela, QWidget* aba, const char* nome, const QString& texto, const char* campo)
{
    auto* c = new QCheckBox(texto, aba);
    c->setObjectName(QString::fromLatin1(nome));
    db::bindCheckBox(c, tela.qryPadrao, QString::fromLatin1(campo), 1, 0);
    Formulario(aba)->addRow(QString(), c);
    return c;
}

QComboBox* Lista(TfrmCadastroPadrao& tela, QWidget* aba, const char* nome, const QString& rotulo, const char* campo,
                 const QList<QPair<QString, QVariant>>& itens)
{
    auto* c = new QComboBox(aba);
    c->setObjectName(QString::fromLatin1(nome));
    for (const auto& [texto, valor] : itens) c->addItem(texto, valor);
    if (campo) db::bindComboBox(c, tela.qryPadrao, QString::fromLatin1(campo));
    if (!rotulo.isNull()) Formulario(aba)->addRow(rotulo, c);
    return c;
}

void Seleciona(TfrmCadastroPadrao& tela, const QString& colunas)
{
    tela.qryPadrao->setSql(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 1").arg(colunas, tela.Tabela));
}

void FechaPesquisa(TfrmCadastroPadrao& tela) { Formulario(tela.tbsPesquisa)->addRow(tela.btnProcura); }

bool NumeroDigitado(const QString& texto, qint64& numero)
{
    bool ok = false;
    numero = texto.trimmed().toLongLong(&ok);
    if (!ok) numero = 0;
    return ok;
}

void FiltraPadrao(TfrmCadastroPadrao& tela, const QString& coluna, const QString& texto)
{
    if (!db::isIdentifier(coluna)) throw db::DataSetError(QStringLiteral("Campo inválido: %1").arg(coluna));
    const QString p = QStringLiteral("padrao_") + coluna;
    tela.filtra(QStringLiteral("AND CAST(%1 AS VARCHAR(200)) LIKE :%2").arg(coluna, p), p, texto);
}

void FiltraComeco(TfrmCadastroPadrao& tela, const QString& coluna, const QString& texto)
{
    if (!db::isIdentifier(coluna)) throw db::DataSetError(QStringLiteral("Campo inválido: %1").arg(coluna));
    const QString p = QStringLiteral("comeco_") + coluna;
    tela.filtra(QStringLiteral("AND fold(CAST(%1 AS VARCHAR(200))) LIKE fold(:%2)").arg(coluna, p), p,
                texto + QLatin1Char('%'));
}

Numerador::Numerador(TfrmCadastroPadrao& tela, QWidget* aba, const QString& campo)
    : m_tela(tela), m_campo(campo)
{
    // In a holder of its own, so that the base button rule (which enables the
    // data tab's controls while editing) leaves its state to habilita().
    auto* suporte = new QWidget(aba);
    suporte->setObjectName(QStringLiteral("pnlNumerar"));
    auto* l = new QHBoxLayout(suporte);
    l->setContentsMargins(0, 0, 0, 0);
    m_botao = new QPushButton(QStringLiteral("&Numerar"), suporte);
    l->addWidget(m_botao);
    l->addStretch();
    m_suporte = suporte;
    m_botao->setObjectName(QStringLiteral("btnNumerar"));
    m_botao->setEnabled(false);
    QObject::connect(m_botao, &QPushButton::clicked, &tela, [this] {
        ui::executa(&m_tela, [this] { numera(); });
    });
}

void Numerador::numera()
{
    if (m_tela.qryPadrao->state() != db::DataSetState::Insert) return;
    m_tela.qryPadrao->setValue(m_campo, core::DescobreMaximo(m_tela.Tabela, m_campo));
    m_numerado = true;
}

void Numerador::habilita()
{
    const bool inserindo = m_tela.qryPadrao->state() == db::DataSetState::Insert;
    m_botao->setEnabled(inserindo);
    if (!inserindo) m_numerado = false;
}

void Numerador::grava()
{
    RecordSet& rs = *m_tela.qryPadrao;
    if (!ui_common::acessoPermitido(m_tela.AcessoGravar)) return;
    if (!rs.isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(&m_tela, &rs, QStringLiteral("o registro"))) throw ui::Abort();
    // Another user may save the same next code between the numbering and
    // this insert: the unique key refuses it, and the code is taken again.
    if (!core::SalvaRenumerando(rs, m_tela.Tabela, [&] { return m_numerado && rs.state() == db::DataSetState::Insert; },
                                [this] { numera(); }, [this](const std::exception& e) { ui::reportException(&m_tela, e); }))
        throw ui::Abort();
}

void Audita(db::Database& db, const QString& arquivo, const QString& operacao, const QString& par1,
            const QString& par2, const QString& cliente)
{
    core::GravaSegNaConexao(db, core::session().userCode, arquivo, operacao, par1, par2, cliente);
}

void GravaComAuditoria(TfrmCadastroPadrao& tela, const std::function<void()>& gravaBase,
                       const std::function<void(db::Database&)>& audita)
{
    if (!tela.qryPadrao->isEditing()) {
        gravaBase();
        return;
    }
    db::Database db = core::database();
    db::Transaction t(db);
    gravaBase();
    if (tela.qryPadrao->isEditing()) throw ui::Abort();
    audita(db);
    t.commit();
}

} // namespace lavrix::registries
