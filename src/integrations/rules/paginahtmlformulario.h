#pragma once
// The preview page of a web form as the respondent sees it: every page one
// below the other, or the simulation that walks the pages following their
// branching. Every stored text is escaped for where it stands (element
// text, attribute value or script string), so a caption holding markup is
// shown as typed and never becomes markup.
#include "integrations/data/designerformularios.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::integrations {

QString escapaTextoHtml(const QString& texto);
QString escapaAtributoHtml(const QString& texto);

// The markup of one field (one line): its template id, caption, mandatory
// flag, type and hint; `itens` are the template's items in order; `hoje`
// prefills a mandatory date.
QString HtmlCampo(const QString& id, const QString& caption, bool obrigatorio, const QString& tipo,
                  const QString& hint, const QList<ItemPrevia>& itens, const QDate& hoje);

// The fixed head block, one entry per line.
QStringList cabecalhoPaginaHtml();

// The whole page, lines joined by CR LF.
QString paginaHtml(const DadosPrevia& dados, bool simulacao, const QDate& hoje);

} // namespace lavrix::integrations
