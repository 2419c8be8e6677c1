#pragma once
// TFormsLavweb_Print: turns the answers a correspondent gave on a web form
// for one deadline into numbered question-and-answer lines, with the form's
// title, a subtitle and the date, for the caller to print.
#include "integrations/data/respostasformulario.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace lavrix::integrations {

// The answered pages of an answer row (",1,3," → 1, 3): only whole numbers
// are taken; anything else in the list is left out.
QList<int> paginasRespondidas(const QString& texto);

// The date as "dd/MMM/yyyy" with the Portuguese month abbreviations
// ("05/mar/2026"); empty for an invalid date.
QString dataFormularioTexto(const QDateTime& data);

// The item description of a choice field's value, or nullopt.
using DescricaoItemFn = std::function<std::optional<QString>(const QString& campoId, const QString& valor)>;

// The text lines of one numbered field by its type (without the empty line
// that follows every field); empty for "DocGED", "Debite" and unknown types.
QStringList linhasDoCampo(int numero, const CampoRespondido& campo, const QVariant& resposta,
                          const DescricaoItemFn& descricaoItem);

class TFormsLavweb_Print {
public:
    explicit TFormsLavweb_Print(db::Database db) : m_db(std::move(db)) {}

    QString TituloFormulario;
    QString GrupoFormulario;
    QString Subtitulo;
    QString DataFormulario;
    QStringList Linhas;

    // Fills the state for the record (a deadline's Ident); false when the
    // form does not exist. Only forms of the group "correspondente" have
    // answer rows keyed by the deadline: for another group no row is read.
    bool Imprime(const QString& formularioId, const QString& subtitulo, int chave, const QDateTime& data);

private:
    db::Database m_db;
};

} // namespace lavrix::integrations
