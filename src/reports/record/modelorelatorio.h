#pragma once
// ModeloRelatorio: a report layout the firm keeps as a file (".lvrel") and
// the report generator prints its folders and their details through: which
// sections print, which fields of each and in what order, with their
// captions, widths and sums, on what page. A layout holds names of catalogue
// fields only (never a statement, a script or a file to run).
#include <QList>
#include <QString>

namespace lavrix::reports {

// One printed field of a section.
struct CampoModelo {
    QString campo;     // the catalogue column (exact letter case)
    QString legenda;   // the caption printed (empty: the catalogue's)
    double largura = 30; // mm
    bool soma = false; // summed per folder (details) and in the summary
    bool operator==(const CampoModelo&) const = default;
};

// One of the nine sections, by the user name the layouts refer to.
struct SecaoModelo {
    QString nome;      // "Pastas", "Movimentacao", "Distribuicao", "Objeto", "Litis",
                       // "Nao_Cliente", "Garantias", "Desdobramentos", "Trabalhista"
    bool exibir = true;
    QList<CampoModelo> campos;
    bool operator==(const SecaoModelo&) const = default;
};

enum class PapelModelo { Carta, A4 };
enum class FormaPastasModelo { Bloco, Colunas };

struct ModeloRelatorio {
    QString titulo;
    PapelModelo papel = PapelModelo::Carta; // "Carta" 215.9 x 279.4 mm
    bool paisagem = false;
    double margem = 6.35; // mm, on the four sides
    // The folder section as a block of caption and value lines, or as
    // columns (one line per folder under a column header).
    FormaPastasModelo formaPastas = FormaPastasModelo::Bloco;
    bool novaPaginaPorPasta = false;
    bool resumo = true; // the summary: folder count and the sums
    // "Pastas" first, then the detail sections in print order; every one of
    // the nine is present (shown or not).
    QList<SecaoModelo> secoes;

    const SecaoModelo* secao(const QString& nome) const
    {
        for (const SecaoModelo& s : secoes)
            if (s.nome == nome) return &s;
        return nullptr;
    }
    SecaoModelo* secao(const QString& nome)
    {
        for (SecaoModelo& s : secoes)
            if (s.nome == nome) return &s;
        return nullptr;
    }
    bool operator==(const ModeloRelatorio&) const = default;
};

} // namespace lavrix::reports
