#pragma once
// Folder numbering by the mask of the settings row (Mask_Num_Proc): runs of
// P (project type), T (court), U (state), C (the client's sequence),
// S (count within the prefix), X (general sequence) and separators. Two
// generators: GeraNumeroPasta (folders made from other data; quiet mode)
// and NumeraPastaMascara (the folder screens). They read, never write; the
// caller saves the folder, and GravaPastaNumerada numbers and saves in one
// go, numbering again when another user saved the same number first.
#include "platform/db/database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace lavrix::core {

// What a folder brings to its numbering.
struct DadosPasta {
    DadosPasta(const QString& p = {}, const QString& u = {}, const QString& t = {}, const QString& s = {})
        : tipoProjeto(p), uf(u), tribunal(t), setor(s)
    {
    }
    QString tipoProjeto; // P
    QString uf;          // U
    QString tribunal;    // T
    QString setor;       // cost sector (initials in front of the code)
};

// A mask read as runs of equal consecutive characters (case-sensitive), left
// to right.
struct TrechoMascara {
    QChar letra;
    int tamanho = 0;
};
QList<TrechoMascara> TrechosMascara(const QString& mascara);
// The label of a field run in the numbering messages: "Tipo de
// Projeto/Processo" (P), "Tribunal/local" (T), "UF" (U); empty for others.
QString RotuloTrechoMascara(QChar letra);

enum class GeradorPasta { GeraNumeroPasta, NumeraPastaMascara };

// The greatest numbers that a run numbering many new folders in a row asks
// for, read once from the folders and then kept up by the run: the client's
// whole numbers per folder code (searched by contained code) and the general
// sequence. The run tells each folder it saved (`registra`); a folder another
// user saved meanwhile is caught by the run's key check, which then forgets
// what was read (`esquece`) and numbers that folder from the table again.
class MemoriaNumeracao {
public:
    explicit MemoriaNumeracao(db::Database& db) : m_db(db) {}
    // As the searches over the folders: the greatest whole number among the
    // folders whose code contains the first 8 characters of `codigo`.
    qint64 maiorNumeroCliente(const QString& codigo);
    // The greatest of the digits of every folder number.
    qint64 maiorNumeroGeral();
    void registra(const QString& codigo, const QString& numero);
    void esquece();

private:
    void carregaCodigos();
    db::Database& m_db;
    std::optional<QHash<QString, qint64>> m_porCodigo;   // folder code → greatest whole number
    std::map<int, QHash<QString, qint64>> m_porTrecho;    // length → piece of a code → greatest
    std::optional<qint64> m_geral;
};

// First generator. In: the client code; out: the folder code (in
// codigoCliente) and number. With silencioso no message is shown: the
// message text receives it (each later message replaces the earlier one).
// True when no error message was given.
bool GeraNumeroPasta(db::Database& db, QString& codigoCliente, QString& numero, QString& mensagem,
                     const DadosPasta& dados, bool silencioso);
// The same for a run of many folders, reading the greatest numbers from its
// memory (same numbers as the searches while the run is the only writer).
bool GeraNumeroPasta(db::Database& db, QString& codigoCliente, QString& numero, QString& mensagem,
                     const DadosPasta& dados, bool silencioso, MemoriaNumeracao& memoria);
bool GeraNumeroPasta(QString& codigoCliente, QString& numero, QString& mensagem, const QString& tipoProjeto,
                     const QString& uf, const QString& tribunal, const QString& setor, bool silencioso);
// Second generator: every message shown.
bool NumeraPastaMascara(db::Database& db, QString& codigoCliente, QString& numero, const DadosPasta& dados);
bool NumeraPastaMascara(QString& codigoCliente, QString& numero, const QString& tipoProjeto, const QString& uf,
                        const QString& tribunal, const QString& setor);

// Numbers a new folder and saves it through `grava` (code, number) inside a
// savepoint; when the save meets the unique index of folder numbers
// (another user took the number meanwhile) it numbers again, up to
// `tentativas` times, then lets the error through. False when the numbering
// refused (its message told why); the folder is then not saved.
bool GravaPastaNumerada(db::Database& db, GeradorPasta gerador, const QString& cliente, const DadosPasta& dados,
                        const std::function<void(const QString& codigo, const QString& numero)>& grava,
                        int tentativas = 5);
// The same with the caller's own numbering (a screen that numbers by its own
// rules): `numera` fills the code and number, false after its message.
bool GravaPastaNumerada(db::Database& db, const std::function<bool(QString& codigo, QString& numero)>& numera,
                        const std::function<void(const QString& codigo, const QString& numero)>& grava,
                        int tentativas = 5);

} // namespace lavrix::core
