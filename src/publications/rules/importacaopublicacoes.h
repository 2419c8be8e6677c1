#pragma once
// The search of the publication import screen: a provider text file (Net
// Word, RodOdu "Antigo", the version-4 text of an InfoCons file) read into
// the work table, matched to the folders by lawsuit number in set-based
// statements, marked (imported, ignored, discarded, duplicated) and
// completed with courts, statuses and gazettes; and the Data Venia folder
// table read into the Data Venia table.
#include "platform/db/database.h"
#include "publications/data/files/layoutspublicacao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::publications {

// Layout indexes of the import screen.
enum LayoutPublicacao {
    lpDataVenia = 0, lpNetWord = 1, lpRodOdu = 2, lpKurier = 3, lpKurierDistribuicao = 4, lpInfoCons = 5,
    lpAASP = 6, lpPubOnline = 7, lpDestaque = 8, lpAdvise = 9, lpSnap = 10,
};

struct OpcoesImportacao {
    int layout = lpRodOdu;
    VersaoRodOdu versao = VersaoRodOdu::Antigo;
    QString origemPadrao;          // origin of an "Antigo" line naming none
    bool retiraZeros = false;      // the option, or always for the profile Brisco
    bool usaDataDisponibilizacao = false;
    bool mostraDetalhes = true;    // details blocks of the rows without a folder
    QString usuario;               // the treatment user of the marks
    std::function<void()> progresso; // one step of the progress bar
};

// A stop of the search before anything is written: the message and its kind.
struct AvisoImportacao {
    enum Tipo { Nenhum, Erro, Aviso } tipo = Nenhum;
    QString texto;
};

struct ResultadoImportacao {
    AvisoImportacao aviso;
    int linhas = 0;     // lines of the file
    int inseridas = 0;  // rows written
    QString detalhes;   // text of the details tab
};

// Reads a text file (layouts 1, 2 "Antigo", 5) into a new work table, then
// matches, marks and completes the rows.
ResultadoImportacao ImportaArquivoTexto(db::Database& db, const QString& caminho, const OpcoesImportacao& opcoes);
// The same for the fields of an InfoCons file as its conversion hands them
// over (each line's fields from 1), read with the version-4 positions.
ResultadoImportacao ImportaCamposInfoCons(db::Database& db, const QList<QStringList>& campos, const OpcoesImportacao& opcoes);

// One record into the work table; false when its date is missing.
bool InsereRegistroTrabalho(db::Database& db, const RegistroArquivo& r, bool retiraZeros);
// The set-based steps after the rows are in (each calls progresso once).
void CasaPastas(db::Database& db, const OpcoesImportacao& opcoes);
void MarcaLinhas(db::Database& db, const OpcoesImportacao& opcoes);
// Parts of MarcaLinhas the treatment of stored publications shares: the
// ignore list, the discard list (rows and untreated store publications)
// and the store's duplicates.
void MarcaIgnoradas(db::Database& db, const OpcoesImportacao& opcoes);
void MarcaDesprezadas(db::Database& db, const OpcoesImportacao& opcoes);
void MarcaDuplicadas(db::Database& db);
void CompletaTribunais(db::Database& db);
// Details blocks of the work-table rows without a folder.
QString DetalhesSemPasta(db::Database& db);

// --- Data Venia ---------------------------------------------------------------
struct MovimentoDataVenia {
    QDate data;
    QString texto;
};
// The movements of a TRAMITA memo ("chave", "Dt=", "Hr=", "Txt=" and
// continuation lines), the last one included. An unreadable date throws.
QList<MovimentoDataVenia> MovimentosTramita(const QString& tramita);
// Reads the Data Venia folder table into a new Data Venia table; the
// movements already in the folder are left out.
ResultadoImportacao ImportaDataVenia(db::Database& db, const QString& caminho);

} // namespace lavrix::publications
