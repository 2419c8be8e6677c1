#pragma once
// The statements of the report generator's criteria, over rirod_pastas and
// the report views (reports/rules/montasql.h decides and calls these).
#include "reports/data/catalogos.h"
#include "reports/rules/montasql.h"

namespace lavrix::reports {

struct ExpressaoFiltroPastaGerador {
    db::SqlCondition condicao;
    QString erro;
};

SQLRelatorio instrucoesGerador(const CriteriosRelatorio& c, const ContextoSegurancaPastas& seguranca, bool view, db::Engine motor);
// A page's lines over its view (`visao`), by its display choice; with
// `diretoPasta` (the folder direct filters over alias P) the records also
// belong only to the folders that pass it.
CondicaoPagina condicaoPaginaGerador(const SecaoCriterios& secao, VisaoRelatorio visao, const db::SqlCondition& diretoPasta = {});
// The folder direct-filter expression of the variant's page conditions
// (empty for the standard screen or no line).
ExpressaoFiltroPastaGerador diretoPastaGerador(const CriteriosRelatorio& c);

} // namespace lavrix::reports
