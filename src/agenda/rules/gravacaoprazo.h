#pragma once
// Saving an entry of the record panel: the ordered checks before the save,
// each refusing with its message, and the save itself (row, field audit,
// history line, audit rows and copies in one transaction).
#include "agenda/data/prazostore.h"
#include "agenda/record/prazo.h"
#include "platform/db/database.h"
#include "platform/ui/prompt.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <utility>

namespace lavrix::agenda {

// The markers of a repeated series (the deadline calculator's run).
struct EstadoSerie {
    bool repetir = false;          // a series is being made
    bool primeiro = false;         // the entry being saved is the series' first new one
    bool ultimo = false;           // ... its last
    bool copiasACadaPrazo = true;  // copy lawyers are chosen for every entry of the series
};

// The entry being saved: its values, the columns the form set (only those
// are written and audited; a deadline read whole has them all) and the
// deadline as it was read (none for a new entry).
struct RegistroPrazo {
    bool inserindo = false;
    int ident = 0;
    Prazo valores;
    QSet<QString> definidos; // by the store's column names
    std::optional<Prazo> comoLido;

    template <typename T, typename V>
    void define(T Prazo::*membro, V&& v)
    {
        valores.*membro = T(std::forward<V>(v));
        definidos.insert(ColunaPrazo(membro));
    }
    template <typename T>
    bool definido(T Prazo::*membro) const { return definidos.contains(ColunaPrazo(membro)); }
    // The member changed against the value read (always true on insert when filled).
    template <typename T>
    bool mudou(T Prazo::*membro) const { return mudou(ColunaPrazo(membro)); }
    bool mudou(const QString& coluna) const;
    // Sets a column by name (a value as a listing holds it).
    void defineColuna(const QString& coluna, const QVariant& v);
    // Every column set, by name, with its value as the table holds it.
    QVariantMap colunas() const;
    // The deadline read whole: every column counts as set.
    void leTodo(const Prazo& p);

    // The column's value as the table holds it; invalid when it was not set.
    QVariant valor(const QString& coluna) const;
    // The column's value as read; invalid when nothing was read.
    QVariant anterior(const QString& coluna) const;
};

struct UsuarioPrazo {
    QString login, advogado, setor, unidade;
    bool novaRegraPrazos = false;
    // Whether the user holds an access code (checked without a message).
    std::function<bool(const QString&)> acesso;
};

// The notices a save gives while it goes on; the screen connects to them.
class AvisosGravacao : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Inside a series the missing copies are told and the copy dialog opened
    // for the key without abandoning the save.
    void copiasPedidas(const QString& mensagem, const QString& chave);
};

struct OpcoesGravacao {
    QString instalacao;
    EstadoSerie serie;
    QString chaveCopia;
    bool obrigarCopia = false;   // ObrigarCopiaAdvPrazo
    bool budgetHoras = false;    // Budget_Horas of the settings row
    // The status of each movement code of the panel's list; a code that is
    // not in the list is not checked.
    QHash<QString, QString> statusCodMovs;
    // What the form's own mandatory-field check found missing (its message),
    // told before the green columns are checked; empty when all is filled.
    QString faltasFormulario;
    // Where the notices of the save go; none: nobody is told.
    AvisosGravacao* avisos = nullptr;
};

struct FalhaGravacao {
    int passo = 0;
    QString mensagem;  // empty: the check has already told the user
    ui::PromptKind tipo = ui::PromptKind::Warning;
    bool abreCopias = false; // the copy dialog follows the message
    bool formulario = false; // the form's own mandatory-field message
};

// The checks before saving, in their order; the first failure, or nullopt
// when the save may go on. The checks that pass adjust the values
// (Prazo_Interm, budget note, user and moment of the change, P_Cliente,
// sub-status). The non-working-day question goes to the prompt service.
std::optional<FalhaGravacao> VerificaGravacaoPrazo(db::Database& db, RegistroPrazo& r, const UsuarioPrazo& usuario,
                                                   const OpcoesGravacao& opcoes);

// The text of the concurrent-change check: empty when the stored deadline
// still holds the values read (or nothing was read); otherwise the opening
// text and the captions of the columns changed, the user's own stamp of
// the change (who and when) aside.
QString AlteracaoConcorrentePrazo(db::Database& db, const RegistroPrazo& r);

// What a save left behind.
struct ResultadoGravacao {
    int ident = 0;
    QString chaveCopia; // the copy key after the save (cleared once its copies are written)
};

// Writes the entry through the deadline services with its field audit rows
// (after the insert, with the new number), the history line "Prazo
// Criado" of a new entry, the audit row "Inserir" or "Gravar" and the
// copies of the copy key, all in one transaction.
ResultadoGravacao GravaPrazo(db::Database& db, const RegistroPrazo& r, const UsuarioPrazo& usuario,
                             const OpcoesGravacao& opcoes);

} // namespace lavrix::agenda
