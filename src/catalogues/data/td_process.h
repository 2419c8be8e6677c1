#pragma once
// The process data module: the live courts record set with its save rules
// and the two small lookups it needs (court instances and cities). One
// instance for the whole run, created by the start sequence; only the courts
// registry screen binds to it, opening TTribunais when shown and closing it
// when destroyed.
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QString>

namespace lavrix::catalogues {

class TD_Process : public QObject {
    Q_OBJECT
public:
    explicit TD_Process(QObject* parent = nullptr);
    ~TD_Process() override;

    // The program's module (nullptr before it exists).
    static TD_Process* instancia();

    // "SELECT * FROM Rirod_Instancia".
    db::RecordSet& TInstancia() const { return *m_instancia; }
    // Rirod_Capitais ordered by Cidade.
    db::RecordSet& Tcapitais() const { return *m_capitais; }
    // Every court ordered by Codigo, with the calculated Codigo_Grp (parent
    // group, the key of the courts tree) and Descricao_Ext (indented name)
    // and the lookups Comarca_ext, Setor_ext and Intancia_Ext. The courts
    // registry may replace the statement with its search.
    db::RecordSet& TTribunais() const { return *m_tribunais; }

    // The court's code when its editing began (empty outside an edit).
    const QString& codigoInicioEdicao() const { return m_codigoInicio; }

    // The courts registry screen's caption, which the code rule names:
    // "Juízo" under the installation Merrow, else "Locais".
    static QString tituloTelaTribunais();

signals:
    // The current court changed (another row, or its code): the courts
    // registry reloads its three link lists for the code.
    void tribunalAtualMudou(const QString& codigo);
    // TTribunais changed state while open: the courts registry sets its
    // panel, tree and buttons.
    void estadoTribunaisMudou(lavrix::db::DataSetState estado);

private:
    void TTribunaisBeforeOpen(db::RecordSet& rs);
    void TTribunaisAfterClose(db::RecordSet& rs);
    void TTribunaisAfterEdit(db::RecordSet& rs);
    void TTribunaisBeforePost(db::RecordSet& rs);
    void avisaTribunalAtual();

    db::RecordSet* m_instancia;
    db::RecordSet* m_capitais;
    db::RecordSet* m_tribunais;
    QString m_codigoInicio;
};

} // namespace lavrix::catalogues
