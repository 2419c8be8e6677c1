#pragma once
// The spreadsheet migrator's rules: the four targets with their fixed
// lists (columns never migrated, the check lines and the column
// exceptions), the template columns read from the catalogue, the checks of
// a filled workbook before anything is made, and the conversion of its
// cells for the staging table and of the staged texts for the target.
#include "platform/db/catalog.h"
#include "platform/money/currency.h"
#include "platform/spreadsheet/spreadsheetreader.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lavrix::integrations {

// One check line "TABELA.CAMPO;tipo;...": 1 lookup, 2 fixed value, 3
// numbered column, 4 history text (9: no type given).
struct ChecagemMigracao {
    QString campo; // table, a point and the column, upper case
    int tipo = 9;
    QString valorFixo;
    QString tabelaBusca;
    QString campoChave = QStringLiteral("CODIGO");
    QString campoDescricao = QStringLiteral("DESCRICAO");
    QString permiteDesconhecido; // "1": unknown codes pass
    QString textoDesconhecido;   // shown for an unknown code (without the quotes)
    QString coluna() const;      // the column part, upper case
    bool valorEmLista() const { return valorFixo.startsWith(QLatin1Char('[')); }
    QStringList valoresLista() const; // "[0,2]" -> 0, 2
};
ChecagemMigracao interpretaChecagem(const QString& linha);

// A column whose caption, fixed value or obligation the target fixes.
struct ExcecaoCampoMigracao {
    QString tabela;
    QString campo;
    QString titulo;
    QString valorFixo;
    bool obrigatorio = false;
};

struct DestinoMigracao {
    int alvo = 0; // 1 expenses, 2 time sheets, 3 payables, 4 receivables
    QString legenda;
    QString tabela; // the name the migrator uses ("Rirod_debite", "Rirod_Contapr")
    QStringList exclusoesDefinitivas; // "TABELA.CAMPO", upper case
    QList<ChecagemMigracao> checagens;
    QList<ExcecaoCampoMigracao> excecoes;
    bool pagar() const { return alvo == 3; }
    bool receber() const { return alvo == 4; }
    bool contasPR() const { return alvo == 3 || alvo == 4; }
    // The entry kind of the rows this target takes ("P"/"R"; empty: any).
    QString tipoCPR() const { return pagar() ? QStringLiteral("P") : receber() ? QStringLiteral("R") : QString(); }
    const ExcecaoCampoMigracao* excecao(const QString& coluna) const;
    // The check lines of a column of the target (any case), in list order.
    QList<ChecagemMigracao> checagensDe(const QString& coluna, int tipo) const;
};
// An invalid descriptor (alvo 0) outside 1..4.
DestinoMigracao destinoMigracao(int alvo);

// The type names of the template: varchar, int, money, float, bit,
// datetime, text (anything else: the catalogue's name).
QString tipoCampoMigracao(const db::CatalogColumn& c);

// One column of the template, in catalogue order.
struct CampoModeloMigracao {
    QString nome;      // as the catalogue names it (lower case)
    QString cabecalho; // the data sheet's header
    QString preenchimento; // the fixed value of an exception, else the default expression
    bool temValorFixo = false;
    bool obrigatorio = false;
    bool aceitaNulo = true;
    bool temPadrao = false;
    QString tipo;
    int tamanho = 0; // characters of a varchar, 0 otherwise
    // The help sheet's row: name, fixed value or default, "NO"/"YES", type, length.
    QStringList linhaAjuda() const;
};

// The template's columns: every non-identity column of the target less the
// definitive and the user's exclusions.
QList<CampoModeloMigracao> camposModeloMigracao(const DestinoMigracao& d, const QList<db::CatalogColumn>& colunas,
                                                 const QStringList& exclusoesUsuario);
// The columns the user may exclude: nullable or defaulted, not identity,
// not a definitive exclusion, not excluded yet ("TABELA.CAMPO").
QStringList camposExcluiveisMigracao(const DestinoMigracao& d, const QList<db::CatalogColumn>& colunas,
                                     const QStringList& exclusoesUsuario);

// The staging table of a user and target: the user's code upper-cased and
// reduced to A-Z, 0-9 and "_", "_AutoMigra_", the target table.
QString nomeTabelaTemporariaMigracao(const QString& usuario, const QString& tabela);

// The workbook's data sheet checked against the template: named as the
// target, every header a template column (or its caption), no column twice,
// every mandatory one present, and the help sheet describing the same
// columns. The template column of each data sheet column, or the message
// that refuses the workbook.
struct ConferenciaPlanilha {
    QList<CampoModeloMigracao> colunas; // one per data sheet column, in sheet order
    QString erro;
    bool ok() const { return erro.isEmpty(); }
};
ConferenciaPlanilha confereCabecalhoMigracao(const DestinoMigracao& d, const QList<CampoModeloMigracao>& modelo,
                                             const QString& nomeAba, const spreadsheet::Sheet& dados,
                                             const spreadsheet::Sheet& ajuda);

// The mandatory cells left empty: "Campo X na linha N não pode ser vazio."
// for each, rows counted as in the sheet (the header is row 1).
QStringList camposVaziosMigracao(const QList<CampoModeloMigracao>& colunas, const spreadsheet::Sheet& dados);

// A cell converted for the staging table: texts as text; dates as dates
// (empty: now; a text read as dd/mm/yyyy); numbers as text with "." for
// the decimal point, empty as "0", anything that is not a number kept as
// typed. nullopt with the reason for a date that is none.
struct ValorTemporario {
    QVariant valor;
    QString erro;
};
ValorTemporario converteCelulaMigracao(const QString& tipo, const spreadsheet::Cell& c, const QDateTime& agora);

// A staged text converted for the target's column type; nullopt with the
// reason when it is not of that type.
struct ValorDestino {
    QVariant valor;
    QString erro;
};
ValorDestino converteParaDestinoMigracao(const QString& tipo, const QVariant& staged);

// The column of a looked-up review column "AUTO_<col>_<display>".
QString nomeColunaBuscaMigracao(const ChecagemMigracao& c);

// The fixed log texts.
QString textoHistoricoMigracao(const QString& usuario, const QDateTime& agora);

} // namespace lavrix::integrations
