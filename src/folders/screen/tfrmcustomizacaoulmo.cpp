#include "folders/screen/tfrmcustomizacaoulmo.h"

#include "core/session.h"
#include "core/services/registropasta.h"
#include "folders/record/exclusaopasta.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// The value lines: amount column, correction mark column, caption (the free
// values are named by the user).
struct Linha {
    const char* valor;
    const char* marca;
    const char* legenda;
    const char* nome; // column of the free value's name
};
const Linha kLinhas[] = {
    {"Ulmo_VRPrincipal", "Ulmo_Chk1", "Principal", nullptr},
    {"Ulmo_VRMulta", "Ulmo_Chk2", "Multa", nullptr},
    {"Ulmo_VRJuros", "Ulmo_Chk3", "Juros", nullptr},
    {"Ulmo_VRLivre1", "Ulmo_Chk4", nullptr, "Ulmo_NoveVRLivre1"},
    {"Ulmo_VRLivre2", "Ulmo_Chk5", nullptr, "Ulmo_NoveVRLivre2"},
};

std::optional<Currency> lido(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return Currency();
    if (std::optional<Currency> c = Currency::parseBr(t)) return c;
    return Currency::parse(t);
}

} // namespace

TfrmCustomizacaoUlmo::TfrmCustomizacaoUlmo(db::Database db, QWidget* parent) : QDialog(parent), m_db(std::move(db))
{
    setObjectName(s("frmCustomizacaoUlmo"));
    setWindowTitle(s("Composição do valor envolvido"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* grupos = new QHBoxLayout;

    auto* detalhado = new QGroupBox(s("Valor envolvido detalhado"), this);
    detalhado->setObjectName(s("gbxValorDetalhado"));
    auto* gd = new QGridLayout(detalhado);
    auto* correcao = new QGroupBox(s("Correção"), this);
    correcao->setObjectName(s("gbxCorrecao"));
    auto* gc = new QVBoxLayout(correcao);

    // Only digits, grouping dots, one decimal comma and a sign.
    const QRegularExpression valorValido(s("-?[0-9.]*(,[0-9]*)?"));
    for (int i = 0; i < kValores; ++i) {
        const Linha& l = kLinhas[i];
        if (l.legenda) {
            gd->addWidget(new QLabel(s(l.legenda), detalhado), i, 0);
        } else {
            auto* nome = new QLineEdit(detalhado);
            nome->setObjectName(i == 3 ? s("edtNomeLivre1") : s("edtNomeLivre2"));
            nome->setMaxLength(100);
            (i == 3 ? edtNomeLivre1 : edtNomeLivre2) = nome;
            gd->addWidget(nome, i, 0);
            ui::conecta(nome, &QLineEdit::textEdited, this, [this] { alterado(); });
        }
        auto* e = new QLineEdit(detalhado);
        e->setObjectName(QString::fromLatin1(l.valor).replace(s("Ulmo_VR"), s("edt")));
        e->setAlignment(Qt::AlignRight);
        e->setValidator(new QRegularExpressionValidator(valorValido, e));
        edtValor[i] = e;
        gd->addWidget(e, i, 1);
        ui::conecta(e, &QLineEdit::textChanged, this, [this] { recalcula(); });
        ui::conecta(e, &QLineEdit::textEdited, this, [this] { alterado(); });
        // Shown in the Brazilian form once the user leaves the box.
        ui::conecta(e, &QLineEdit::editingFinished, this, [e] {
            const std::optional<Currency> c = lido(e->text());
            if (c && !e->text().trimmed().isEmpty()) e->setText(c->toBr());
        });

        auto* marca = new QCheckBox(correcao);
        marca->setObjectName(QStringLiteral("chkCorrecao%1").arg(i + 1));
        // Level with its value line and no wider than its box (a click beside
        // the box would not mark it).
        marca->setFixedSize(marca->sizeHint().width(), e->sizeHint().height());
        chkCorrecao[i] = marca;
        gc->addWidget(marca);
        ui::conecta(marca, &QCheckBox::clicked, this, [this] { alterado(); });
    }
    gc->setSpacing(gd->verticalSpacing());
    gd->setColumnStretch(0, 1);
    gd->setColumnStretch(1, 1);
    grupos->addWidget(detalhado, 1);
    grupos->addWidget(correcao);
    v->addLayout(grupos);

    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(new QLabel(s("Valor envolvido:"), this));
    edtValorEnvolvido = new QLineEdit(this);
    edtValorEnvolvido->setObjectName(s("edtValorEnvolvido"));
    edtValorEnvolvido->setReadOnly(true);
    edtValorEnvolvido->setFocusPolicy(Qt::NoFocus);
    edtValorEnvolvido->setAlignment(Qt::AlignRight);
    total->addWidget(edtValorEnvolvido);
    v->addLayout(total);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnGravar = new QPushButton(s("Gravar/Transferir"), this);
    btnGravar->setObjectName(s("btnGravar"));
    btnCancelar = new QPushButton(s("Cancelar"), this);
    btnCancelar->setObjectName(s("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    btnGravar->setAutoDefault(false);
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnCancelar);
    v->addLayout(botoes);
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });

    recalcula();
    defineEstado(Estado::Navegando);
    resize(520, sizeHint().height());
    ui_common::AplicaRegrasTela(this);
}

void TfrmCustomizacaoUlmo::inicia(const QString& pasta)
{
    m_pasta = pasta;
    carrega();
}

void TfrmCustomizacaoUlmo::carrega()
{
    m_carregando = true;
    db::Query q = m_db.select(s("SELECT * FROM Rirod_Customizacoes_Ulmo WHERE Ulmo_Codigo_Comp = :p"), {{s("p"), m_pasta}});
    const bool existe = q.next();
    for (int i = 0; i < kValores; ++i) {
        const Linha& l = kLinhas[i];
        const QVariant valor = existe ? q.value(s(l.valor)) : QVariant();
        edtValor[i]->setText(valor.isNull() ? QString() : q.money(s(l.valor)).toBr());
        chkCorrecao[i]->setChecked(existe && q.value(s(l.marca)).toInt() != 0);
    }
    edtNomeLivre1->setText(existe ? q.text(s("Ulmo_NoveVRLivre1")) : QString());
    edtNomeLivre2->setText(existe ? q.text(s("Ulmo_NoveVRLivre2")) : QString());
    m_carregando = false;
    recalcula();
    // A folder without its row starts a new one.
    defineEstado(existe ? Estado::Navegando : Estado::Inserindo);
}

void TfrmCustomizacaoUlmo::alterado()
{
    if (m_carregando || m_estado != Estado::Navegando) return;
    const bool existe = m_db.scalar(s("SELECT COUNT(*) FROM Rirod_Customizacoes_Ulmo WHERE Ulmo_Codigo_Comp = :p"),
                                    {{s("p"), m_pasta}})
                            .toInt() > 0;
    defineEstado(existe ? Estado::Editando : Estado::Inserindo);
}

void TfrmCustomizacaoUlmo::defineEstado(Estado e)
{
    m_estado = e;
    btnGravar->setEnabled(e != Estado::Navegando);
    btnCancelar->setEnabled(e != Estado::Navegando);
}

std::optional<Currency> TfrmCustomizacaoUlmo::valor(int linha) const { return lido(edtValor[linha]->text()); }

Currency TfrmCustomizacaoUlmo::valorEnvolvido() const
{
    Currency soma;
    for (int i = 0; i < kValores; ++i) soma += valor(i).value_or(Currency());
    return soma;
}

void TfrmCustomizacaoUlmo::recalcula() { edtValorEnvolvido->setText(valorEnvolvido().toBr()); }

core::RegistroPasta* TfrmCustomizacaoUlmo::registroPasta() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* r = dynamic_cast<core::RegistroPasta*>(w))
            return r->campo(s("Codigo_Comp")).toString() == m_pasta ? r : nullptr;
    }
    return nullptr;
}

void TfrmCustomizacaoUlmo::btnGravarClick()
{
    if (m_estado == Estado::Navegando || m_pasta.isEmpty()) return;
    db::Params p{{s("p"), m_pasta},
                 {s("n1"), edtNomeLivre1->text().trimmed()},
                 {s("n2"), edtNomeLivre2->text().trimmed()}};
    for (int i = 0; i < kValores; ++i) {
        // An empty amount is stored as 0.
        const std::optional<Currency> c = valor(i);
        if (!c) {
            edtValor[i]->setFocus();
            ui::warning(s("Valor inválido!"));
            return;
        }
        p.insert(QStringLiteral("v%1").arg(i + 1), c->toVariant());
        p.insert(QStringLiteral("c%1").arg(i + 1), chkCorrecao[i]->isChecked() ? 1 : 0);
    }
    const Currency soma = valorEnvolvido();
    recalcula();

    // The row and the folder's cause value hold together: one transaction.
    db::Transaction t(m_db);
    const int alteradas = m_db.exec(
        s("UPDATE Rirod_Customizacoes_Ulmo SET Ulmo_VRPrincipal = :v1, Ulmo_VRMulta = :v2, Ulmo_VRJuros = :v3, "
          "Ulmo_VRLivre1 = :v4, Ulmo_VRLivre2 = :v5, Ulmo_NoveVRLivre1 = :n1, Ulmo_NoveVRLivre2 = :n2, "
          "Ulmo_Chk1 = :c1, Ulmo_Chk2 = :c2, Ulmo_Chk3 = :c3, Ulmo_Chk4 = :c4, Ulmo_Chk5 = :c5 "
          "WHERE Ulmo_Codigo_Comp = :p"),
        p);
    if (alteradas == 0)
        m_db.exec(s("INSERT INTO Rirod_Customizacoes_Ulmo (Ulmo_Codigo_Comp, Ulmo_VRPrincipal, Ulmo_VRMulta, "
                    "Ulmo_VRJuros, Ulmo_VRLivre1, Ulmo_VRLivre2, Ulmo_NoveVRLivre1, Ulmo_NoveVRLivre2, Ulmo_Chk1, "
                    "Ulmo_Chk2, Ulmo_Chk3, Ulmo_Chk4, Ulmo_Chk5) VALUES (:p, :v1, :v2, :v3, :v4, :v5, :n1, :n2, "
                    ":c1, :c2, :c3, :c4, :c5)"),
                  p);
    if (core::RegistroPasta* r = registroPasta()) {
        // The folder saved by its own record, with its checks; a refusal
        // (already told) leaves the row unsaved too.
        r->edita();
        r->defineCampo(s("ValorCausa"), soma.toVariant());
        if (!r->grava(true)) return;
    } else {
        if (m_db.exec(s("UPDATE Rirod_Pastas SET ValorCausa = :v WHERE Codigo_Comp = :p"),
                      {{s("v"), soma.toVariant()}, {s("p"), m_pasta}}) == 0)
            return;
    }
    t.commit();
    defineEstado(Estado::Navegando);
    accept();
}

void TfrmCustomizacaoUlmo::btnCancelarClick()
{
    if (m_estado == Estado::Navegando) return;
    // A new row that was never stored is dropped; a stored one shows again.
    carrega();
    if (m_estado == Estado::Inserindo) defineEstado(Estado::Navegando);
}

void RegistraCustomizacaoUlmo()
{
    ui_common::registerScreen(QStringLiteral("TfrmCustomizacaoUlmo"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        auto* tela = new TfrmCustomizacaoUlmo(core::database(), parent);
        if (!r.entry.trimmed().isEmpty()) tela->inicia(r.argument());
        return tela;
    });
    registraParticipanteExclusaoPasta({.nome = QStringLiteral("CustomizacoesUlmo"),
                                       .apaga = [](db::Database& db, const QString& pasta, int) {
                                           db.exec(QStringLiteral("DELETE FROM Rirod_Customizacoes_Ulmo "
                                                                  "WHERE Ulmo_Codigo_Comp = :p"),
                                                   {{QStringLiteral("p"), pasta}});
                                       }});
}

} // namespace lavrix::folders
