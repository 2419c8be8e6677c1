#pragma once
// The "Trabalhista" tab of the movement-code registry: whether the folder
// shows the labour module for the code, and the labour fields a folder must
// hold, marked in a list and written on "Gravar" (one transaction). The tab
// remembers unsaved marks and the code they belong to.
#include "catalogues/rules/codmov_regras.h"

#include <QWidget>

class QListWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::catalogues {

class PainelTrabalhistaCodMov : public QWidget {
public:
    PainelTrabalhistaCodMov(db::RecordSet* codigos, QWidget* parent = nullptr);

    // Marks the list from the code's rows (none for an empty code).
    void carrega(const QString& codigo);
    void salva(const QString& codigo);
    void gravaClick();
    // Unsaved marks, and the code they belong to.
    bool alterado() const { return m_alterado; }
    const QString& codigoMarcado() const { return m_codigo; }
    void esqueceAlteracoes() { m_alterado = false; }

private:
    QList<CampoTrabalhista> campos() const;

    db::RecordSet* m_codigos;
    QListWidget* m_campos = nullptr;
    bool m_alterado = false;
    QString m_codigo;
};

} // namespace lavrix::catalogues
