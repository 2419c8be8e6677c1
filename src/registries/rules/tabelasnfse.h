#pragma once
// The NFS-e code tables a unit chooses from and an invoice shows: nature of
// the operation by layout, special taxation regime, the Simples option of
// São Paulo's layout. One place for the unit screen's lists and the
// invoice's captions.
#include <QList>
#include <QString>

#include <utility>

namespace lavrix::registries {

using TabelaNfse = QList<std::pair<int, const char*>>;

const TabelaNfse& NaturezaOperacaoPadrao();
const TabelaNfse& NaturezaOperacaoLista2();  // Nova Lima's layout
const TabelaNfse& NaturezaOperacaoSaoPaulo();
const TabelaNfse& NaturezaOperacaoIssdsf();
const TabelaNfse& RegimeTributacaoPadrao();
const TabelaNfse& RegimeTributacaoIssdsf();
const TabelaNfse& OptanteSimplesSaoPaulo();

// The caption of a code, empty when the table has none.
QString LegendaTabelaNfse(const TabelaNfse& tabela, int codigo);

} // namespace lavrix::registries
