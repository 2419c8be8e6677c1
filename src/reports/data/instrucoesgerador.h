#pragma once
// The statements of the report generator's criteria, over rirod_pastas and
// the report views (reports/rules/montasql.h decides and calls these).
#include "reports/data/catalogos.h"
#include "reports/rules/montasql.h"

namespace lavrix::reports {

SQLRelatorio instrucoesGerador(const CriteriosRelatorio& c, const ContextoSegurancaPastas& seguranca, bool view, db::Engine motor);
// A page's lines over its view (`visao`), by its display choice.
CondicaoPagina condicaoPaginaGerador(const SecaoCriterios& secao, VisaoRelatorio visao);

} // namespace lavrix::reports
