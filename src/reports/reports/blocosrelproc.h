#pragma once
// A block of a case-folder layout built line by line: captions and values
// placed left to right on the current line, texts wrapped into as many
// lines as they need, the block's height where the last line ends.
#include "platform/money/currency.h"
#include "reports/data/selecaorelproc.h"
#include "reports/reports/paginadorrelproc.h"

namespace lavrix::reports {

class BlocoRelProc {
public:
    explicit BlocoRelProc(qreal largura, int pontos = 8);

    qreal largura() const { return m_largura; }
    qreal linha() const { return m_linha; }
    qreal y = 0;

    report::Element& rotulo(qreal x, qreal w, const QString& texto, bool negrito = false,
                            Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter);
    // A caption (bold) and its value after it on the current line.
    void par(qreal x, qreal wLegenda, const QString& legenda, qreal wValor, const QString& valor);
    // A typed value (kept for spreadsheets) shown as texto.
    report::Element& valor(qreal x, qreal w, const QVariant& valor, const QString& texto,
                           Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter);
    // A text wrapped in the width from the current line down; the lines it
    // took (at least 1). With `inteiro` false only its first line prints;
    // `passo`: the distance of its lines (0: the block's line).
    int memo(qreal x, qreal w, const QString& texto, bool inteiro = true, qreal passo = 0);
    void avanca(qreal linhas = 1) { y += linhas * m_linha; }
    void traco();
    // The block, as high as its last line (at least `minimo`).
    report::Band fecha(qreal minimo = 0);

private:
    qreal m_largura;
    QFont m_fonte;
    qreal m_linha;
    report::Band m_banda;
};

struct EmpresaRelProc;
// The logo at its placement of the settings row (models 2 to 4 always show
// it); the bottom of the logo.
qreal LogoSempreRelProc(report::Band& h, const EmpresaRelProc& e);
// A footer with the firm's address line.
report::Band RodapeEnderecoRelProc(qreal w, const QString& texto);

// Texts of the rows.
QString DataRelProc(const LinhaRelProc& l, const char* coluna);
QString DataRelProc(const QDate& d);
QString ValorRelProc(const Currency& v);                  // "#,##0.00"
QString ValorMoedaRelProc(const QString& moeda, const Currency& v); // "R$ 1.234,00"
Currency MoedaDe(const LinhaRelProc& l, const char* coluna);
inline QString TxtRelProc(const LinhaRelProc& l, const char* coluna) { return l.texto(QString::fromLatin1(coluna)); }
inline qreal PxRelProc(qreal pixels) { return report::mmFromPixels(pixels); }

} // namespace lavrix::reports
