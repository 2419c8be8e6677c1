/*
 * Lets a test open one widget where a caller expects any of three report screen interfaces. Each
 * override turns its arguments into text and passes it to anota, which appends to a list owned by
 * the test and schedules the widget's deletion. The list has to outlive the widget, and a fake is
 * good for one request.
 */
#pragma once
// The report screens the folder screens open by their typed entries, as
// fakes that record each request in the form "name(arguments)" and go away
// at the next event loop.
#include "ui_common/telareldocword.h"
#include "ui_common/telarelatorios.h"
#include "ui_common/telarelproc.h"

#include <QStringList>
#include <QWidget>

namespace lavrix::test {

class RelatorioFalso : public QWidget,
                       public ui_common::TelaRelProc,
                       public ui_common::TelaRelatorios,
                       public ui_common::TelaRelDocWord {
public:
    RelatorioFalso(QWidget* pai, QStringList& pedidos, QString prefixo = {})
        : QWidget(pai), m_pedidos(pedidos), m_prefixo(std::move(prefixo))
    {
    }
    void etiqueta(const QString& pastaFisica, bool exibeVolume) override
    {
        anota("etiqueta(" + pastaFisica + ";" + simNao(exibeVolume) + ")");
    }
    void etiquetaSelecao(bool exibeVolume, const QStringList& pastas) override
    {
        QStringList cotadas;
        // p is a copy because replace changes it in place. Quotes are doubled as in an SQL
        // literal: D'Avila is recorded as 'D''Avila'.
        for (QString p : pastas) cotadas << "'" + p.replace("'", "''") + "'";
        anota("etiquetaSelecao(" + simNao(exibeVolume) + ";" + cotadas.join(',') + ")");
    }
    void relatorioPastas(const QStringList& pastas) override { anota("relatorioPastas(" + pastas.join(';') + ")"); }
    void imprimePasta(const QString& pasta) override { anota("imprimePasta(" + pasta + ")"); }
    void resumoPasta(const QString& pasta) override { anota("resumoPasta(" + pasta + ")"); }
    void abreParte(const QString& parte) override { anota("abreParte(" + parte + ")"); }

private:
    static QString simNao(bool sim) { return sim ? QStringLiteral("S") : QStringLiteral("N"); }
    void anota(const QString& pedido)
    {
        // + binds tighter than <<, so prefix and request enter the list as one entry.
        m_pedidos << m_prefixo + pedido;
        // Deferred, since the caller is still inside a call on this object.
        deleteLater();
    }
    QStringList& m_pedidos;
    QString m_prefixo;
};

} // namespace lavrix::test
