#pragma once
// The spheres dialog of a legal opinion ("Esferas ...."): the active spheres
// as a check list ("id - descrição"). A stored opinion's links are ticked;
// an opinion without links (a new one in particular) shows the ticks of the
// screen's temporary list. "&Gravar" replaces a stored opinion's links, or
// fills the temporary list of an unsaved one, in one transaction; a failed
// write is undone and reported, and the dialog stays open.
#include "folders/screen/dialogomarcacao.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::folders {

// A sphere chosen for an opinion that is not stored yet.
struct EsferaTemporaria {
    int id = 0;
    QString nome;
};

class TForm_Parecer_Esfera : public DialogoMarcacao {
    Q_OBJECT
public:
    // idParecer: the opinion's Id, null for an unsaved opinion.
    TForm_Parecer_Esfera(db::Database db, const QVariant& idParecer, QList<EsferaTemporaria>& temporarias,
                         QWidget* parent = nullptr);

    void btnGravarClick();

protected:
    void confirma() override { btnGravarClick(); }

private:
    bool parecerGravado() const;

    db::Database m_db;
    QVariant m_idParecer;
    QList<EsferaTemporaria>& m_temporarias;
    QList<int> m_ids;
};

} // namespace lavrix::folders
