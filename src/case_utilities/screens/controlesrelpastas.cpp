/*
 * Builds the lookups, code fields and date edits of the folder-report screens and reads their
 * values back. The builders place a caption in the given grid column and the control with its
 * buttons in the next one, and the widgets belong to the owner passed in. A lookup shows the text
 * and carries the key as item data, so the filling and the reading of a combo have to agree on
 * that. The header and the lists come from the firm's data and the session's database.
 */
#include "case_utilities/screens/controlesrelpastas.h"

#include "case_utilities/data/contatoscrmdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/empresarelatorio.h"
#include "shell/main/instalacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace lavrix::case_utilities {

QComboBox* LookupRelPastas(QWidget* dono, QGridLayout* g, int linha, int coluna, const char* nome, const QString& rotulo,
                           const ListaRelPastas& itens)
{
    auto* c = new QComboBox(dono);
    c->setObjectName(QString::fromLatin1(nome));
    RecarregaLookupRelPastas(c, itens);
    auto* r = new QLabel(rotulo, dono);
    // The derived name lets a screen find the caption later: "dblEmpPesq" gets "lbldblEmpPesq",
    // which TForm_acompanhamento looks up to change its text.
    r->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(nome));
    r->setBuddy(c);
    auto* limpa = new QToolButton(dono);
    limpa->setObjectName(QStringLiteral("spl") + QString::fromLatin1(nome));
    limpa->setText(QStringLiteral("X"));
    limpa->setToolTip(QStringLiteral("Limpar"));
    // Index 0 is the empty item RecarregaLookupRelPastas puts first, so clearing means choosing
    // it.
    ui::conecta(limpa, &QToolButton::clicked, dono, [c] { c->setCurrentIndex(0); });
    g->addWidget(r, linha, coluna);
    auto* h = new QHBoxLayout;
    h->addWidget(c, 1);
    h->addWidget(limpa);
    g->addLayout(h, linha, coluna + 1);
    return c;
}

void RecarregaLookupRelPastas(QComboBox* c, const ListaRelPastas& itens)
{
    c->clear();
    // The blank item has an empty key, so no choice reads as an empty string. Being the first item
    // added to an emptied combo, it also becomes the current one; an earlier selection does not
    // survive a refill.
    c->addItem(QString(), QString());
    for (const auto& [chave, texto] : itens) c->addItem(texto, chave);
}

QLineEdit* CodigoRelPastas(QWidget* dono, QGridLayout* g, int linha, int coluna, const char* nome, const QString& rotulo,
                           const char* procura, QToolButton** botao, const char* limpa)
{
    auto* e = new QLineEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    auto* r = new QLabel(rotulo, dono);
    r->setBuddy(e);
    auto* b = new QToolButton(dono);
    b->setObjectName(QString::fromLatin1(procura));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Procura no Arquivo"));
    auto* h = new QHBoxLayout;
    h->addWidget(e, 1);
    h->addWidget(b);
    if (limpa) {
        auto* x = new QToolButton(dono);
        x->setObjectName(QString::fromLatin1(limpa));
        x->setText(QStringLiteral("X"));
        x->setToolTip(QStringLiteral("Limpar"));
        ui::conecta(x, &QToolButton::clicked, dono, [e] {
            e->clear();
            e->setFocus();
        });
        h->addWidget(x);
    }
    g->addWidget(r, linha, coluna);
    g->addLayout(h, linha, coluna + 1);
    // The search button is not connected here. The caller receives it through botao and attaches
    // its own search; a null botao skips the handover.
    if (botao) *botao = b;
    return e;
}

// A combo without a current item also gives an empty string.
QString ChaveRelPastas(const QComboBox* c) { return c->currentData().toString(); }

QLineEdit* DataRelPastas(QWidget* dono, const char* nome)
{
    auto* e = new QLineEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    // The mask keeps the slashes in the text, so an untouched edit is not an empty string and
    // still fails as a date.
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->setMaximumWidth(100);
    return e;
}

// Text that does not fit the format, or a day that does not exist such as 31/02, gives an invalid
// QDate.
QDate LeDataRelPastas(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }

bool DatasValidasRelPastas(const QLineEdit* inicio, const QLineEdit* fim)
{
    for (const QLineEdit* e : {inicio, fim}) {
        if (!LeDataRelPastas(e).isValid()) {
            ui::error(QString::fromUtf8("'%1' não é uma data válida").arg(e->text()));
            return false;
        }
    }
    return true;
}

CabecalhoRelPastas CabecalhoDaFirmaRelPastas(const QString& unidade, bool duplex)
{
    const shell::EmpresaRelatorio e = shell::LeEmpresaRelatorio(unidade);
    CabecalhoRelPastas c;
    // The company name of the installation's profile wins; the name read for the unit is used only
    // when that one is empty. The logo comes from the unit's data in both cases.
    c.empresa = shell::programa().perfil.RazaoSocial.isEmpty() ? e.nome : shell::programa().perfil.RazaoSocial;
    c.endereco = shell::programa().enderecoEmpresa;
    c.logo = e.logo;
    c.posicaoLogo = core::PosicaoLogo::doSistema();
    c.perfil = core::datamGer().instalacao();
    c.duplex = duplex;
    return c;
}

ListaRelPastas UnidadesRelPastas() { return LeUnidadesCrm(core::database()); }
ListaRelPastas GruposFinanceirosRelPastas() { return LeGruposFinanceirosCrm(core::database()); }
ListaRelPastas EmpreendimentosRelPastas() { return LeEmpreendimentosCrm(core::database()); }

} // namespace lavrix::case_utilities
