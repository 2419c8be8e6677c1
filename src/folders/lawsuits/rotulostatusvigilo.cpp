/*
 * Paints and fills a one-row status label from the answer of the StatusVigilo hook, to which
 * mostra passes the suffix that leUltimaConsulta stored, so the suffix has to be read first to
 * appear in the text.
 */
#include "folders/lawsuits/rotulostatusvigilo.h"

#include "folders/parties/regraspastas.h"
#include "folders/record/ganchospasta.h"
#include "platform/text/texthelpers.h"

#include <QPalette>

namespace lavrix::folders {

using ::lavrix::text::s;

RotuloStatusVigilo::RotuloStatusVigilo(QWidget* parent) : QLabel(parent)
{
    setObjectName(s("lblStatusVigilo"));
    setWordWrap(true);
    // Without this the label would not paint its Window colour, and the yellow and red would not
    // show.
    setAutoFillBackground(true);
}

void RotuloStatusVigilo::leUltimaConsulta()
{
    const QString data = UltimaConsultaRobo();
    m_sufixo = data.isEmpty() ? QString() : s("\nÚltima consulta em: ") + data;
}

void RotuloStatusVigilo::mostra(db::Database db, qlonglong dCodigo)
{
    // Each time from the panel's colours and black text.
    QPalette p = parentWidget() ? parentWidget()->palette() : QPalette();
    p.setColor(QPalette::WindowText, Qt::black);
    LinhaStatusVigilo linha;
    // With no row or no hook, linha keeps its defaults, so the previous row's text is still
    // replaced.
    if (dCodigo > 0 && ganchosPasta().StatusVigilo) linha = ganchosPasta().StatusVigilo(db, dCodigo, m_sufixo);
    switch (linha.cor) {
    case CorStatusVigilo::Pendente:
        p.setColor(QPalette::Window, Qt::yellow);
        break;
    case CorStatusVigilo::Problema:
        p.setColor(QPalette::Window, Qt::red);
        p.setColor(QPalette::WindowText, Qt::white);
        break;
    case CorStatusVigilo::Painel:
        break;
    }
    setPalette(p);
    setText(linha.texto);
}

} // namespace lavrix::folders
