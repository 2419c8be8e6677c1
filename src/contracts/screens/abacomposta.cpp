/*
 * Runs a tab made of inner tabs and keeps the list of registered parts. The constructor builds the
 * pages; abre stores the contract number and opens just the current page, and the others open when
 * chosen. Only fecha removes the marks in m_abertas, so it must run before abre is given another
 * contract.
 */
#include "contracts/screens/abacomposta.h"

#include "contracts/screens/tform_contratos.h"
#include "core/programflags.h"
#include "platform/ui/handlerguard.h"

#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace lavrix::contracts {

namespace {

QList<ParteAbaContrato>& partesFaturamentoRegistradas()
{
    // Being local, the list is created on first use, so units may register during static
    // initialisation in whichever order.
    static QList<ParteAbaContrato> p;
    return p;
}

} // namespace

void registraAbaFaturamento(const ParteAbaContrato& parte)
{
    auto& p = partesFaturamentoRegistradas();
    // Registering a name again drops the earlier part and puts the new one last: A, B, then A
    // gives B, A.
    p.erase(std::remove_if(p.begin(), p.end(), [&](const ParteAbaContrato& x) { return x.nome == parte.nome; }), p.end());
    p << parte;
}

QList<ParteAbaContrato> partesFaturamento() { return partesFaturamentoRegistradas(); }

AbaComposta::AbaComposta(TForm_Contratos& tela, const QString& titulo, const char* nomePaginas,
                         const QList<ParteAbaContrato>& partes)
    : m_tela(tela), m_titulo(titulo)
{
    m_paginas = new QTabWidget;
    m_paginas->setObjectName(QString::fromLatin1(nomePaginas));
    for (const ParteAbaContrato& p : partes) {
        AbaContrato* aba = p.fabrica ? p.fabrica(tela) : nullptr;
        if (!aba) continue;
        aba->setObjectName(p.nome);
        m_partes << aba;
        m_paginas->addTab(aba, p.titulo.isEmpty() ? aba->titulo() : p.titulo);
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(m_paginas);
    ui::conecta(m_paginas, &QTabWidget::currentChanged, this, [this] {
        if (!core::ModoEdicaoPermissoes) abreAtual();
    });
}

void AbaComposta::abre(const QString& numero)
{
    m_numero = numero;
    abreAtual();
}

void AbaComposta::abreAtual()
{
    auto* aba = qobject_cast<AbaContrato*>(m_paginas->currentWidget());
    // Leaving here sets no mark, so the page can still open on a later call, once the screen is in
    // browse state.
    if (!aba || m_numero.isEmpty() || m_tela.estado() != TForm_Contratos::Estado::Navegando) return;
    if (m_abertas.value(aba)) return;
    m_abertas.insert(aba, true);
    aba->abre(m_numero);
}

void AbaComposta::fecha()
{
    m_numero.clear();
    m_abertas.clear();
    for (AbaContrato* a : m_partes) a->fecha();
}

void AbaComposta::mostraContrato(const Contrato& c)
{
    for (AbaContrato* a : m_partes) a->mostraContrato(c);
}

void AbaComposta::completaContrato(Contrato& c) const
{
    for (const AbaContrato* a : m_partes) a->completaContrato(c);
}

} // namespace lavrix::contracts
