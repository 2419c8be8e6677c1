/*
 * Lets the user tick the spheres of an opinion and stores the choice in one of two places. For an
 * opinion with a positive id the link rows are replaced in the database; for one not yet stored
 * the choice is added to the caller's temporary list, held by reference. The constructor fills the
 * items and m_ids in the same order, and btnGravarClick uses the ticked positions to get back to
 * the ids.
 */
#include "folders/tabs/tform_parecer_esfera.h"

#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QGuiApplication>
#include <QScreen>

namespace lavrix::folders {

namespace {
using ::lavrix::text::s;
} // namespace

TForm_Parecer_Esfera::TForm_Parecer_Esfera(db::Database db, const QVariant& idParecer,
                                           QList<EsferaTemporaria>& temporarias, QWidget* parent)
    : DialogoMarcacao(QStringLiteral("chkEsferas"), "btnGravar", QStringLiteral("&Gravar"), parent), m_db(std::move(db)),
      m_idParecer(idParecer), m_temporarias(temporarias)
{
    setObjectName(s("Form_Parecer_Esfera"));
    setWindowTitle(s("Esferas ...."));
    setModal(true);
    resize(460, 380);

    // Ticks: the stored links; without any, the temporary list.
    QList<int> marcadas;
    if (parecerGravado()) {
        db::Query q = m_db.select(s("SELECT E_Id FROM Rirod_ParecerEsferasAssoc WHERE P_Id = :p"),
                                  {{s("p"), m_idParecer.toLongLong()}});
        while (q.next()) marcadas << q.value(0).toInt();
    }
    // The temporary list also applies to a stored opinion that has no links yet.
    if (marcadas.isEmpty())
        for (const EsferaTemporaria& e : std::as_const(m_temporarias)) marcadas << e.id;

    db::Query q = m_db.select(s("SELECT E_Id, Descricao FROM Rirod_Esfera WHERE COALESCE(Inativo, 0) = 0 "
                                "ORDER BY Descricao"));
    while (q.next()) {
        const int id = q.value(0).toInt();
        // Must grow in step with the items, since a ticked position i is later resolved as
        // m_ids.at(i).
        m_ids << id;
        adicionaItem(QString::number(id) + s(" - ") + q.value(1).toString(), marcadas.contains(id));
    }
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    ui_common::AplicaRegrasTela(this);
}

bool TForm_Parecer_Esfera::parecerGravado() const
{
    // Text that is not a number converts to 0 and therefore counts as not stored.
    return m_idParecer.isValid() && !m_idParecer.isNull() && m_idParecer.toLongLong() > 0;
}

void TForm_Parecer_Esfera::btnGravarClick()
{
    const QList<int> escolhidas = marcados();
    // Saving with nothing ticked closes the dialog as rejected and leaves the existing links
    // untouched.
    if (escolhidas.isEmpty()) {
        ui::information(s("Nenhuma esfera foi selecionada para gravar no banco de dados. Verifique!"));
        reject();
        return;
    }
    // Additions go to a copy, so the caller's list stays unchanged if the database work fails.
    QList<EsferaTemporaria> temporarias = m_temporarias;
    try {
        db::Transaction t(m_db);
        // Old links are removed first, so spheres no longer ticked disappear and those still
        // ticked are not linked twice.
        if (parecerGravado())
            m_db.exec(s("DELETE FROM Rirod_ParecerEsferasAssoc WHERE P_Id = :p"), {{s("p"), m_idParecer.toLongLong()}});
        for (int i : std::as_const(escolhidas)) {
            const int id = m_ids.at(i);
            if (parecerGravado()) {
                if (id < 1) continue;
                m_db.exec(s("INSERT INTO Rirod_ParecerEsferasAssoc (P_Id, E_Id) VALUES (:p, :e)"),
                          {{s("p"), m_idParecer.toLongLong()}, {s("e"), id}});
                continue;
            }
            const bool jaEsta = std::any_of(temporarias.cbegin(), temporarias.cend(),
                                            [id](const EsferaTemporaria& e) { return e.id == id; });
            // Entries already in the temporary list are kept once; this branch adds and does not
            // remove unticked ones.
            if (jaEsta) continue;
            const QString texto = textoItem(i);
            // Takes the description back out of the item text: in "12 - Federal" the separator is
            // at index 2 and mid(5) gives "Federal". The first separator is used, so a description
            // containing " - " stays whole.
            temporarias.append({id, texto.mid(texto.indexOf(s(" - ")) + 3)});
        }
        t.commit();
    } catch (const db::DbError& e) {
        // The links stay as they were; the user is told and may try again.
        ui::error(s("Erro ao gravar as esferas do parecer: ") + QString::fromUtf8(e.what()));
        return;
    }
    m_temporarias = temporarias;
    accept();
}

} // namespace lavrix::folders
