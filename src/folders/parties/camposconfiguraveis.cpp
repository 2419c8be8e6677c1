/*
 * Decides from settings rows which configurable fields of a folder are shown, with which caption
 * and maximum length, and builds the two record pages that hold them. The Ajusta functions work on
 * arrays of caption and edit pairs, hide what is not configured and pass the rest to mostraCom.
 * AbaCamposLivres just creates and binds its controls, and gives out the arrays for
 * AjustaCamposLivres to lay out. AbaFormato lays itself out through ajusta whenever the list, the
 * clear button or the folder record reports a change.
 */
#include "folders/parties/camposconfiguraveis.h"

#include "folders/rules/diferencaspasta.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace lavrix::folders {

namespace {

// Either half of the pair may be null and is then skipped, so a screen may supply a caption
// without an edit or the reverse.
void mostra(const CampoConfiguravel& c, bool visivel)
{
    if (c.rotulo) c.rotulo->setVisible(visivel);
    if (c.edit) c.edit->setVisible(visivel);
}

void mostraCom(const CampoConfiguravel& c, const QString& legenda, int tamanho)
{
    if (c.rotulo) {
        c.rotulo->setText(legenda);
        c.rotulo->setVisible(true);
    }
    if (c.edit) {
        // The configured length is cut at the common maximum: a setting of 250 gives 100, a
        // setting of 40 stays 40.
        c.edit->setMaxLength(std::min(tamanho, kTamanhoMaximoCampo));
        c.edit->setVisible(true);
        c.edit->update();
    }
}

// Shows, of the format, the fields whose caption and length are set.
void mostraFormato(db::Database& db, const QVariant& codigo, const CamposFormato& campos)
{
    // Without a format nothing is shown; the callers have already hidden every field, so the page
    // stays blank.
    if (!codigo.isValid() || codigo.isNull() || codigo.toString().isEmpty()) return;
    db::Query q = db.select(QStringLiteral("SELECT * FROM Rirod_labels WHERE codigo_formato = :c"),
                            {{QStringLiteral("c"), codigo.toInt()}});
    if (!q.next()) return;
    // The column names count from 1 and the array from 0: label_4 and tam_4 describe campos[3]. A
    // field without caption or length is skipped and keeps its place, so the later ones do not
    // move up.
    for (int n = 1; n <= 15; ++n) {
        const QVariant legenda = q.value(QStringLiteral("label_%1").arg(n));
        const QVariant tamanho = q.value(QStringLiteral("tam_%1").arg(n));
        if (legenda.isNull() || tamanho.isNull()) continue;
        mostraCom(campos[n - 1], legenda.toString(), tamanho.toInt());
    }
}

} // namespace

void AjustaCamposLivres(db::Database& db, const CamposLivres& registro, const CamposLivres& pesquisa,
                        const CampoConfiguravel& merrow, const std::function<void(bool)>& mostraPaginas,
                        const QString& instalacao)
{
    // Hidden before anything else, because the early return below would otherwise leave it as an
    // earlier call had shown it.
    mostra(merrow, false);
    db::Query q = db.select(QStringLiteral("SELECT UCampoConfig, CampoConfig1Nome, CampoConfig2Nome, CampoConfig3Nome, "
                                           "CampoConfig1Tam, CampoConfig2Tam, CampoConfig3Tam FROM Rirod_Default_"));
    // A missing settings row counts as switched off. The row fetched here is the one the loop
    // below reads, so next must not be called again.
    const bool usa = q.next() && q.value(QStringLiteral("UCampoConfig")).toInt() != 0;
    // Calling an empty std::function throws, so a caller without pages may pass none.
    if (mostraPaginas) mostraPaginas(usa);
    if (!usa) return;
    for (int n = 1; n <= 3; ++n) {
        const QVariant nome = q.value(QStringLiteral("CampoConfig%1Nome").arg(n));
        const QVariant tamanho = q.value(QStringLiteral("CampoConfig%1Tam").arg(n));
        // Unlike the format functions, nothing hides these fields beforehand, so one that has lost
        // its caption or length is hidden here on both pages.
        if (nome.isNull() || tamanho.isNull()) {
            mostra(registro[n - 1], false);
            mostra(pesquisa[n - 1], false);
            continue;
        }
        mostraCom(pesquisa[n - 1], nome.toString(), tamanho.toInt());
        mostraCom(registro[n - 1], nome.toString(), tamanho.toInt());
    }
    // Runs after the loop because it copies the caption, length and visibility that the loop has
    // just given to field 1. The search page is not touched and keeps field 1 in its usual place.
    if (TemDiferenca(instalacao, DiferencaPasta::CampoLivre1Proprio)) {
        const CampoConfiguravel& um = registro[0];
        if (merrow.rotulo && um.rotulo) {
            merrow.rotulo->setText(um.rotulo->text());
            // isHidden tells whether the control itself was hidden. isVisible would also be false
            // while the page around it is not on display, and the field would then vanish from
            // both places.
            merrow.rotulo->setVisible(!um.rotulo->isHidden());
            um.rotulo->setVisible(false);
        }
        if (merrow.edit && um.edit) {
            merrow.edit->setMaxLength(um.edit->maxLength());
            merrow.edit->setVisible(!um.edit->isHidden());
            um.edit->setVisible(false);
        }
    }
}

void AjustaCamposFormato(db::Database& db, const QVariant& codigoFormato, const CamposFormato& campos)
{
    // mostraFormato just shows fields, so those of the format laid out before disappear through
    // this loop alone.
    for (const CampoConfiguravel& c : campos) mostra(c, false);
    mostraFormato(db, codigoFormato, campos);
}

void AjustaCamposPesqFormato(db::Database& db, const QVariant& codigoFormato, const CamposFormato& campos)
{
    for (const CampoConfiguravel& c : campos) {
        mostra(c, false);
        // Text typed for another format would otherwise stay in an edit that is now hidden, where
        // the user cannot see it.
        if (c.edit) c.edit->clear();
    }
    mostraFormato(db, codigoFormato, campos);
}

void carregaFormatos(db::Database& db, QComboBox* lista)
{
    lista->clear();
    // The first entry is blank and carries an invalid QVariant, which stands for a folder without
    // format.
    lista->addItem(QString(), QVariant());
    db::Query q = db.select(QStringLiteral("SELECT codigo_formato, descricao_formato FROM Rirod_labels ORDER BY descricao_formato"));
    while (q.next()) lista->addItem(q.text(QStringLiteral("descricao_formato")), q.value(QStringLiteral("codigo_formato")));
}

// ------------------------------------------------------------------ record pages

AbaCamposLivres::AbaCamposLivres(db::RecordSet* pastas, QWidget* parent) : QWidget(parent)
{
    auto* grade = new QGridLayout(this);
    for (int n = 1; n <= 3; ++n) {
        auto* rotulo = new QLabel(QStringLiteral("Config %1").arg(n), this);
        rotulo->setObjectName(QStringLiteral("lblCampo%1").arg(n));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edtLivre%1").arg(n));
        rotulo->setBuddy(edit);
        db::bindEdit(edit, pastas, QStringLiteral("Config%1").arg(n));
        grade->addWidget(rotulo, n - 1, 0);
        grade->addWidget(edit, n - 1, 1);
        m_campos[n - 1] = {rotulo, edit};
    }
    // The second place of free field 1 (Merrow, Erlum).
    auto* rotulo = new QLabel(this);
    rotulo->setObjectName(QStringLiteral("lblCampoLivreMerrow1"));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("edtCampoLivreMerrow1"));
    // Bound to the same column as edtLivre1, so the value is the same whichever of the two edits
    // is on display.
    db::bindEdit(edit, pastas, QStringLiteral("Config1"));
    grade->addWidget(rotulo, 3, 0);
    grade->addWidget(edit, 3, 1);
    m_merrow = {rotulo, edit};
    // Rows 0 to 3 hold the fields; the empty row 4 takes the spare height and keeps them at the
    // top.
    grade->setRowStretch(4, 1);
}

AbaFormato::AbaFormato(db::RecordSet* pastas, QWidget* parent) : QWidget(parent), m_pastas(pastas)
{
    auto* grade = new QGridLayout(this);
    auto* rotuloLista = new QLabel(QStringLiteral("Formato:"), this);
    m_lista = new QComboBox(this);
    m_lista->setObjectName(QStringLiteral("dblFormato"));
    rotuloLista->setBuddy(m_lista);
    auto* limpa = new QToolButton(this);
    limpa->setObjectName(QStringLiteral("btnLimpaFormato"));
    limpa->setText(QStringLiteral("X"));
    limpa->setToolTip(QStringLiteral("Limpar formato"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(m_lista, 1);
    linha->addWidget(limpa);
    grade->addWidget(rotuloLista, 0, 0);
    grade->addLayout(linha, 0, 1, 1, 3);
    carregaFormatos(core::database(), m_lista);
    db::bindComboBox(m_lista, pastas, QStringLiteral("codigo_formato"));
    for (int n = 1; n <= 15; ++n) {
        auto* rotulo = new QLabel(this);
        rotulo->setObjectName(QStringLiteral("lblFormato%1").arg(n));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("dbeFormato%1").arg(n));
        rotulo->setBuddy(edit);
        db::bindEdit(edit, pastas, QStringLiteral("valor_formato_%1").arg(n));
        // Two columns, each field in its own place.
        const int linhaGrade = 1 + (n - 1) % 8;
        // Row 0 belongs to the format list. Fields 1 to 8 fill rows 1 to 8 from column 0, the
        // others start again at row 1 from column 2: field 9 gets row 1, column 2, and field 15
        // gets row 7, column 2.
        const int coluna = (n - 1) / 8 * 2;
        grade->addWidget(rotulo, linhaGrade, coluna);
        grade->addWidget(edit, linhaGrade, coluna + 1);
        m_campos[n - 1] = {rotulo, edit};
    }
    grade->setRowStretch(9, 1);
    // activated is emitted for a choice by the user, not when the program sets the index; changes
    // that come from the record arrive through the two signals connected below.
    ui::conecta(m_lista, &QComboBox::activated, this, [this](int) { ajusta(); });
    ui::conecta(limpa, &QToolButton::clicked, this, [this] {
        // The format is cleared just while the folder is being edited or inserted. Otherwise the
        // column stays as it is and ajusta lays out the same format again.
        if (m_pastas->state() == db::DataSetState::Edit || m_pastas->state() == db::DataSetState::Insert)
            m_pastas->setValue(QStringLiteral("codigo_formato"), QVariant());
        ajusta();
    });
    connect(pastas, &db::RecordSet::currentChanged, this, [this](int) { ajusta(); });
    connect(pastas, &db::RecordSet::rowsReset, this, [this] { ajusta(); });
    // The record set may already stand on a folder when the page is created, and no signal would
    // follow for it.
    ajusta();
}

void AbaFormato::ajusta()
{
    // A closed or empty record set gives an invalid code, for which all fifteen fields end up
    // hidden.
    const QVariant codigo = m_pastas->isActive() && m_pastas->recordCount() > 0
                                ? m_pastas->value(QStringLiteral("codigo_formato"))
                                : QVariant();
    AjustaCamposFormato(core::database(), codigo, m_campos);
}

} // namespace lavrix::folders
