/*
 * Builds three printable reports from rows the caller has already read. Each builder creates a
 * BandedReport, fixes page and margins, copies the rows into a TableData, lays out the bands in
 * millimetres and hands ownership to the caller. Page setup comes first because contentWidth()
 * feeds most positions. Fields and expressions find their values by column name, so a name in a
 * band has to match the TableData list of the same builder. Long texts go through a WrappedText
 * that the printed lines and the band height share, which keeps the two in step.
 */
#include "case_utilities/reports/relatoriospastas.h"

#include "case_utilities/reports/cabecalhofirmarelatorio.h"
#include "case_utilities/rules/relatoriospastas.h"
#include "platform/report/datasource.h"
#include "platform/report/format.h"
#include "platform/report/wrappedtext.h"

namespace lavrix::case_utilities {

namespace {

using report::mmFromPixels;

QFont fonteRelPastas(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// An invalid date becomes a null QVariant, so the column holds no value at all instead of an
// invalid QDate that a date format would have to cope with.
QVariant diaRelPastas(const QDateTime& d) { return d.isValid() ? QVariant(d.date()) : QVariant(); }

// Returns a lookup of one column in the row being printed. The name is copied into a QString held
// by the lambda, so the expression does not depend on the caller's pointer when the report
// evaluates it later.
report::Expression campoRelPastas(const char* nome)
{
    const QString n = QString::fromLatin1(nome);
    return [n](const report::Context& x) { return x.value(n); };
}

// Needs the page size and margins to be set already, since the rule and the centred address span
// contentWidth(). The three builders call it last.
void rodapeRelPastas(report::BandedReport& r, const CabecalhoRelPastas& c)
{
    const qreal w = r.contentWidth();
    report::Band& rod = r.pageFooter();
    rod.height = 8;
    rod.line(0, 1, w, 1, 0.3);
    rod.label(QRectF(0, 2.5, w, 5), c.endereco, fonteRelPastas(8), Qt::AlignCenter);
}

// The follow-up's page header: 115 pixels plus AlturaBand, the firm's name
// 20 and the title 48 below the shift; without a logo 91 pixels with the
// name at 15.
void cabecalhoAcompanhamento(report::Band& cab, const CabecalhoRelPastas& c, qreal w)
{
    // The references taken below stay in use while more elements are added, so the space is
    // reserved up front to keep the list from moving them. One image, four labels and the closing
    // line make six, within the eight reserved.
    cab.elements.reserve(8);
    report::Element& imagem = cab.image(QRectF(0, 0, 30, 12), c.logo);
    report::Element& nome = cab.label(QRectF(0, 0, w, 6), c.empresa, fonteRelPastas(12, true), Qt::AlignCenter);
    report::Element& titulo = cab.label(QRectF(0, 0, w, 7), QStringLiteral("Listagem de Acompanhamento de Contratos"),
                                        fonteRelPastas(13, true), Qt::AlignCenter);
    report::Element& hora = cab.label(QRectF(w - 45, 0, 45, 4), QStringLiteral("[DATETIME]"), fonteRelPastas(7),
                                      Qt::AlignRight | Qt::AlignVCenter);
    report::Element& pag = cab.label(QRectF(w - 45, 0, 45, 4), QStringLiteral("Pag. [PAGE]"), fonteRelPastas(7),
                                     Qt::AlignRight | Qt::AlignVCenter);
    // Elements and offsets pair up by position: the title at 48 pixels, the time at 2 pixels, the
    // page number at 2 pixels plus 4 mm, which is one label height under the time. The fourth slot
    // is empty, hence nullptr and 0.
    core::PosicionaLogoRelatorio(imagem, cab, nome, {&titulo, &hora, &pag, nullptr},
                                 {mmFromPixels(48), mmFromPixels(2), mmFromPixels(2) + 4, 0}, mmFromPixels(20),
                                 mmFromPixels(115), c.posicaoLogo);
    // Has to follow the positioning call, because it replaces the height and the tops of name and
    // title with the layout for no logo. The time and page labels are left where they are.
    if (c.posicaoLogo.usar == 0) {
        cab.height = mmFromPixels(91);
        nome.rect.moveTop(mmFromPixels(15));
        titulo.rect.moveTop(mmFromPixels(48));
    }
    // This tests the image itself and not the usar setting: a header set up for a logo but given a
    // null image keeps its logo layout and only hides the picture.
    if (c.logo.isNull()) imagem.visible = false;
    // Drawn last because it hangs on the final height, which either branch above may have decided;
    // the rule sits half a millimetre above the band's lower edge.
    cab.line(0, cab.height - 0.5, w, cab.height - 0.5, 0.3);
}

// The movements report's page header (the logo 210 pixels further right).
qreal cabecalhoMovimentos(report::Band& cab, const CabecalhoRelPastas& c, qreal w, const QString& periodo)
{
    cab.elements.reserve(24);
    CabecalhoFirmaRelatorio(cab, c.empresa, c.logo, c.posicaoLogo, w, QString::fromUtf8("Listagem de Movimentações"));
    // The firm header has set the band's height by now, so the period line starts right below it.
    // The value returned is the y where the column titles begin; the band's height is not raised
    // here, the caller does that once the titles are placed.
    const qreal y = cab.height;
    cab.label(QRectF(0, y, w, 5), periodo, fonteRelPastas(8, true));
    return y + 5;
}

} // namespace

// Prints one detail band per contract, followed by its lists as subdetails. The lists hold the
// items of all contracts together and are matched to the current one by folder number. The profile
// test drops two things: the amount of a variable contract and the whole movements list.
std::unique_ptr<report::BandedReport> RelAcompanhamento(const CabecalhoRelPastas& c, const QList<LinhaAcompanhamento>& linhas,
                                                        const ListasAcompanhamento& listas)
{
    const bool faldor = AcompanhamentoFaldorCorlan(c.perfil);
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Listagem de Acompanhamento de Contratos"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r->setDuplex(c.duplex);
    r->setPreviewPageWidth(true);
    auto d = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Numero"), QStringLiteral("Administrador"), QStringLiteral("Empresa"), QStringLiteral("Contato"),
        QStringLiteral("Sede"), QStringLiteral("Inicio"), QStringLiteral("RotuloFim"), QStringLiteral("Fim"),
        QStringLiteral("RotuloValor"), QStringLiteral("Valor"), QStringLiteral("Situacao")});
    d->reserve(int(linhas.size()));
    for (const LinhaAcompanhamento& l : linhas) {
        const ValorAcompanhamento v = ValorDoAcompanhamento(l);
        // The column carries finished text and not a number, since it may hold a dash; that is why
        // the Valor field below has no number format. The dash needs both conditions, so a
        // variable contract under another profile still shows its amount.
        const QString valor = faldor && v.variavel ? QStringLiteral("-") : report::formatValue(QVariant::fromValue(v.valor),
                                                                                              QStringLiteral("#,##0.00"));
        // The values go in by position and must keep the order of the column names above. The
        // labels for end date and value are computed per row too, as their wording depends on the
        // contract.
        d->addRow({l.numeroContrato, l.administrador, l.empresa, l.contato, SedeEmpresa(l), diaRelPastas(l.dtInicio),
                   RotuloFimAcompanhamento(l), diaRelPastas(l.dtFim), v.rotulo, valor, SituacaoContrato(l.status)});
    }
    r->setData(d);
    const qreal w = r->contentWidth();
    cabecalhoAcompanhamento(r->pageHeader(), c, w);

    report::Band& det = r->detail();
    det.elements.reserve(32);
    // The last label starts at 42 and is 5 high, which gives 47. The list of objects follows
    // directly under that label, so a new line in this band means moving both the label and the
    // height.
    det.height = 47;
    const QFont rotulo = fonteRelPastas(8, true);
    det.line(0, 0.5, w, 0.5, 0.3);
    det.label(QRectF(0, 1.5, 32, 5), QStringLiteral("No. do contrato"), fonteRelPastas(9, true));
    det.field(QRectF(32, 1.5, 80, 5), QStringLiteral("Numero")).font = fonteRelPastas(9, true);
    det.label(QRectF(0, 7, 60, 5), QStringLiteral("Dados do Contrato"), fonteRelPastas(9, true));
    const struct {
        const char* rotulo;
        const char* campo;
        qreal y;
    } linhasDados[] = {{"Contratada", "Empresa", 12}, {"Administrador", "Administrador", 17}, {"Contato", "Contato", 22},
                       {"Sede", "Sede", 27}};
    for (const auto& x : linhasDados) {
        det.label(QRectF(4, x.y, 26, 5), QString::fromUtf8(x.rotulo), rotulo);
        det.field(QRectF(30, x.y, w - 30, 5), QString::fromLatin1(x.campo));
    }
    det.label(QRectF(4, 32, 26, 5), QString::fromUtf8("Início"), rotulo);
    det.field(QRectF(30, 32, 25, 5), QStringLiteral("Inicio"), QStringLiteral("dd/MM/yyyy"));
    det.field(QRectF(60, 32, 35, 5), QStringLiteral("RotuloFim")).font = rotulo;
    det.field(QRectF(95, 32, 25, 5), QStringLiteral("Fim"), QStringLiteral("dd/MM/yyyy"));
    det.field(QRectF(4, 37, 26, 5), QStringLiteral("RotuloValor")).font = rotulo;
    det.field(QRectF(30, 37, 30, 5), QStringLiteral("Valor"));
    // The caption beside the status is fixed text and would stand alone for a contract whose
    // status gives no text, so it is printed only when the column is filled.
    const auto comSituacao = [](const report::Context& x) { return !x.value(QStringLiteral("Situacao")).toString().isEmpty(); };
    report::Element& sit = det.label(QRectF(60, 37, 20, 5), QString::fromUtf8("Situação"), rotulo);
    sit.printIf = comSituacao;
    det.field(QRectF(80, 37, 60, 5), QStringLiteral("Situacao"));
    det.label(QRectF(0, 42, 60, 5), QStringLiteral("Objetos do Contrato"), fonteRelPastas(9, true));

    // Adds one list as a subdetail, and the calls below fix the order in which the lists are
    // added. It captures the locals by reference and is used only inside this function; whatever
    // the report needs later is held by shared pointer.
    const auto lista = [&](const char* nome, const QList<ItemListaPasta>& itens, const char* titulo, bool comData) {
        auto dados = std::make_shared<report::TableData>(
            QStringList{QStringLiteral("Pasta"), QStringLiteral("Texto"), QStringLiteral("Data")});
        dados->reserve(int(itens.size()));
        for (const ItemListaPasta& it : itens) dados->addRow({it.pasta, it.texto, diaRelPastas(it.data)});
        // Joins the contract's Numero to the item's Pasta, so both have to carry the same folder
        // number in the same form for an item to show up under its contract.
        report::SubDetail& s = r->addSubDetail(QString::fromLatin1(nome), dados, {QStringLiteral("Numero")},
                                               {QStringLiteral("Pasta")});
        // The objects list passes a null title because its heading is already the last label of
        // the detail band; its header is then left untouched.
        if (titulo) {
            s.header.height = 5.5;
            s.header.label(QRectF(0, 0.5, 100, 5), QString::fromUtf8(titulo), fonteRelPastas(9, true));
        }
        // A list with dates leaves 4 to 24 mm for the date column and starts its text at 24; the
        // others start at 4. The wrapping width is taken from the same x, so text breaks exactly
        // at the printed width.
        const qreal x = comData ? 24 : 4;
        auto texto = std::make_shared<report::WrappedText>(campoRelPastas("Texto"), fonteRelPastas(8), w - x, 30);
        // Room for the date field and one element for each of the 30 lines a text may take.
        s.band.elements.reserve(32);
        if (comData) s.band.field(QRectF(4, 0, 20, 4), QStringLiteral("Data"), QStringLiteral("dd/MM/yyyy"));
        report::addWrappedLines(s.band, texto, QRectF(x, 0, w - x, 4), 4);
        // The height is worked out per row at 4 mm a line, so an item of three lines takes 12 mm.
        // The lambda holds its own shared pointer, which keeps the text object alive after this
        // function returns.
        s.band.heightOf = [texto](const report::Context& ctx) { return 4.0 * texto->lineCount(ctx); };
    };
    lista("Objetos", listas.objetos, nullptr, false);
    lista("Observacoes", listas.observacoes, "Observações", false);
    lista("Locais", listas.locais, "Locais da Prestação de Serviços", false);
    if (!faldor) lista("Movimentacoes", listas.movimentacoes, "Movimentações", true);
    rodapeRelPastas(*r, c);
    return r;
}

// Lays out each movement on two rows: folder data above, the movement itself below with a
// description that may wrap. The options decide the grouping key, the responsible lawyer column
// and the line between movements.
std::unique_ptr<report::BandedReport> RelMovimentos(const CabecalhoRelPastas& c, const OpcoesRelMovimentos& o,
                                                    const QList<LinhaMovimento>& linhas)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QString::fromUtf8("Listagem de Movimentações"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r->setDuplex(c.duplex);
    r->setPreviewPageWidth(true);
    auto d = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Codigo_Comp"), QStringLiteral("AdvPastas"), QStringLiteral("NomeAdvPasta"),
        QStringLiteral("descricao_1"), QStringLiteral("descadv"), QStringLiteral("psucesso"), QStringLiteral("Valor"),
        QStringLiteral("NumPrc_ATu"), QStringLiteral("Data"), QStringLiteral("descodmov"), QStringLiteral("Descricao"),
        QStringLiteral("descdecide"), QStringLiteral("NomeVara")});
    d->reserve(int(linhas.size()));
    // Rows are added in the order received and nothing here sorts them, so the caller's order must
    // already bring together the rows that share the chosen group key.
    for (const LinhaMovimento& l : linhas)
        d->addRow({l.codigoComp, l.advPastas, l.nomeAdvPasta, l.descricaoPasta, l.descadv, l.psucesso,
                   QVariant::fromValue(l.valor), NumeroProcessoAtual(l), diaRelPastas(l.data), l.descodmov, l.descricao,
                   l.descdecide, l.nomeVara});
    r->setData(d);
    const qreal w = r->contentWidth();

    report::Band& cab = r->pageHeader();
    qreal y = cabecalhoMovimentos(cab, c, w, o.periodo);
    const QFont t = fonteRelPastas(8, true);
    // Column titles in two rows, as the detail has them: linha is the offset from y, 0 for the
    // upper row and 4.5 for the lower. The x values and widths repeat those of the detail fields,
    // so a column is moved in both places.
    const struct {
        const char* texto;
        qreal x, largura, linha;
        Qt::Alignment align;
    } colunas[] = {{"Pasta", 0, 30, 0, Qt::AlignLeft},
                   {"Processo", 30, 45, 0, Qt::AlignLeft},
                   {"Descrição do Processo", 75, 75, 0, Qt::AlignLeft},
                   {"Responsável", 150, 50, 0, Qt::AlignLeft},
                   {"Sucesso", 200, 25, 0, Qt::AlignLeft},
                   {"Valor", 225, 28, 0, Qt::AlignRight},
                   {"Data", 0, 22, 4.5, Qt::AlignLeft},
                   {"Movimentação", 22, 53, 4.5, Qt::AlignLeft},
                   {"Descrição ", 75, 125, 4.5, Qt::AlignLeft},
                   {"Decisões", 200, 40, 4.5, Qt::AlignLeft},
                   {"Vara", 240, 44, 4.5, Qt::AlignLeft}};
    for (const auto& col : colunas)
        cab.label(QRectF(col.x, y + col.linha, col.largura, 4.5), QString::fromUtf8(col.texto), t, col.align | Qt::AlignVCenter);
    // Starts at 255, just right of the Valor column that ends at 225 + 28 = 253, and takes what is
    // left of the landscape page. The group header puts the lawyer's name at the same x under the
    // same option.
    report::Element& advPasta = cab.label(QRectF(255, y, w - 255, 4.5), QString::fromUtf8("Responsável pela Pasta"), t);
    advPasta.visible = o.mostraAdvPasta;
    cab.line(0, y + 9.5, w, y + 9.5, 0.3);
    // Two title rows of 4.5 and a gap put the rule at y + 9.5; one more millimetre separates it
    // from the first data.
    cab.height = y + 10.5;

    report::Group grupo;
    grupo.name = o.agrupaAdvPasta ? QStringLiteral("AdvPastas") : QStringLiteral("Codigo_Comp");
    // The key decides where a new group starts and must name the same column as grupo.name above.
    grupo.key = o.agrupaAdvPasta ? campoRelPastas("AdvPastas") : campoRelPastas("Codigo_Comp");
    grupo.header.height = 5.5;
    grupo.header.field(QRectF(0, 0.5, 60, 5), QStringLiteral("Codigo_Comp")).font = fonteRelPastas(8, true);
    report::Element& nomeAdv = grupo.header.field(QRectF(255, 0.5, w - 255, 5), QStringLiteral("NomeAdvPasta"));
    nomeAdv.font = fonteRelPastas(8, true);
    nomeAdv.visible = o.mostraAdvPasta;
    // The group is moved into the report, so its header has to be complete by now; nomeAdv refers
    // into the local group and is not used after this.
    r->groups().push_back(std::move(grupo));

    report::Band& det = r->detail();
    det.elements.reserve(48);
    det.field(QRectF(30, 0, 45, 4.5), QStringLiteral("NumPrc_ATu"));
    det.field(QRectF(75, 0, 75, 4.5), QStringLiteral("descricao_1"));
    det.field(QRectF(150, 0, 50, 4.5), QStringLiteral("descadv"));
    det.field(QRectF(200, 0, 25, 4.5), QStringLiteral("psucesso"));
    det.field(QRectF(225, 0, 28, 4.5), QStringLiteral("Valor"), QStringLiteral("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter);
    det.field(QRectF(0, 4.5, 22, 4.5), QStringLiteral("Data"), QStringLiteral("dd/MM/yyyy"));
    det.field(QRectF(22, 4.5, 53, 4.5), QStringLiteral("descodmov"));
    // The 30 is the most lines a description can take. The loop for the separating lines below
    // runs to the same number, and the two must change together.
    auto texto = std::make_shared<report::WrappedText>(campoRelPastas("Descricao"), fonteRelPastas(8), 125, 30);
    report::addWrappedLines(det, texto, QRectF(75, 4.5, 125, 4), 4);
    det.field(QRectF(200, 4.5, 40, 4.5), QStringLiteral("descdecide"));
    det.field(QRectF(240, 4.5, w - 240, 4.5), QStringLiteral("NomeVara"));
    const bool linha = o.agrupaAdvPasta;
    // Upper row 4.5, then 4 mm per line of description, then the gap. Three lines give 4.5 + 12 +
    // 1.5 = 18 with the separating line and 17 without it.
    det.heightOf = [texto, linha](const report::Context& x) { return 4.5 + 4.0 * texto->lineCount(x) + (linha ? 1.5 : 0.5); };
    if (linha) {
        // The separating line under each movement, wherever its text ends.
        for (int n = 1; n <= 30; ++n) {
            // Element positions are fixed when the report is built while the height varies by row,
            // so there is one line for each possible count and printIf picks the one that fits.
            // For three lines it lies at 4.5 + 12 + 0.7 = 17.2, inside the 18 mm of the band.
            const qreal yl = 4.5 + 4.0 * n + 0.7;
            report::Element& e = det.line(0, yl, w, yl, 0.2);
            e.printIf = [texto, n](const report::Context& x) { return texto->lineCount(x) == n; };
        }
    }

    report::Band& sum = r->summary();
    sum.height = 7;
    sum.line(0, 0.5, w, 0.5, 0.3);
    sum.label(QRectF(180, 1.5, 40, 5), QStringLiteral("Total"), t);
    // The box ends at 220 + 33 = 253, the right edge of the Valor column, so the total lines up
    // under the amounts; it starts further left to make room for the currency sign.
    sum.sum(QRectF(220, 1.5, 33, 5), QStringLiteral("Valor"), QStringLiteral("R$ #,##0.00")).font = t;
    rodapeRelPastas(*r, c);
    return r;
}

// Prints one row per case, grouped by client code, with the totals of clients and cases at the
// end. The Ativo column depends on the profile; when hidden it leaves its space empty, so the
// other columns keep their places.
std::unique_ptr<report::BandedReport> RelCasos(const CabecalhoRelPastas& c, const OpcoesRelCasos& o,
                                               const QList<LinhaRelCasos>& linhas)
{
    const bool ativo = ColunaAtivoRelCasos(c.perfil);
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Clientes"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r->setDuplex(c.duplex);
    r->setPrintsWithoutData(true);
    // NovoGrupo marks the line that opens a client group, so the groups are
    // counted once however many pages they cover.
    auto d = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Codigo"), QStringLiteral("NomeCliente"), QStringLiteral("Descricao"), QStringLiteral("Setor"),
        QStringLiteral("Ativo"), QStringLiteral("socio"), QStringLiteral("escritorio"), QStringLiteral("NovoGrupo"),
        QStringLiteral("Continua")});
    d->reserve(int(linhas.size()));
    QString anterior;
    bool primeira = true;
    for (const LinhaRelCasos& l : linhas) {
        // Compares with the previous row only. Codes A, A, B give NovoGrupo 1, 0, 1 and two
        // clients; A, B, A would give three, so the rows must come ordered by code. The primeira
        // flag covers a first row with an empty code, which would otherwise equal the empty
        // anterior.
        const bool novo = primeira || l.codigo != anterior;
        d->addRow({l.codigo, o.exibeNome ? l.nome : l.razao, l.descricao, l.setor, l.ativo, l.socio, l.escritorio,
                   novo ? 1 : 0, !novo});
        anterior = l.codigo;
        primeira = false;
    }
    r->setData(d);
    const qreal w = r->contentWidth();

    report::Band& cab = r->pageHeader();
    cab.elements.reserve(16);
    cab.height = 23;
    cab.label(QRectF(0, 0, w - 45, 8), c.empresa, fonteRelPastas(14, true));
    cab.label(QRectF(w - 45, 0, 45, 4), QStringLiteral("[DATETIME]"), fonteRelPastas(7), Qt::AlignRight | Qt::AlignVCenter);
    cab.label(QRectF(w - 45, 4, 45, 4), QStringLiteral("Pag. [PAGE]"), fonteRelPastas(7), Qt::AlignRight | Qt::AlignVCenter);
    cab.label(QRectF(0, 9, w, 6), SubtituloRelCasos(c.empresa, c.perfil), fonteRelPastas(11, true), Qt::AlignCenter);
    const QFont t = fonteRelPastas(8, true);
    cab.label(QRectF(0, 16, 25, 5), QStringLiteral("Codigo"), t);
    cab.label(QRectF(25, 16, 60, 5), QStringLiteral("Razao Social"), t);
    cab.label(QRectF(90, 16, 45, 5), QString::fromUtf8("Descrição"), t);
    cab.label(QRectF(147, 16, 50, 5), QStringLiteral("Setor"), t);
    cab.label(QRectF(135, 16, 12, 5), QStringLiteral("Ativo"), t).visible = ativo;
    cab.line(0, 22, w, 22, 0.3);
    // "Sócio" and "Coordenador" sit over the detail's first two columns.
    cab.height = 28;
    cab.label(QRectF(4, 22.5, 43, 5), QString::fromUtf8("Sócio"), t);
    cab.label(QRectF(47, 22.5, 43, 5), QStringLiteral("Coordenador"), t);

    // Shared by the column header and the group header, so a group repeated on a new page looks
    // the same as where it began.
    const auto cabecalhoGrupo = [&](report::Band& b) {
        b.height = 5.5;
        b.field(QRectF(0, 0.5, 25, 5), QStringLiteral("Codigo")).font = fonteRelPastas(8, true);
        b.field(QRectF(25, 0.5, w - 25, 5), QStringLiteral("NomeCliente")).font = fonteRelPastas(8, true);
    };
    // A group continued on a new page repeats its header at the top.
    cabecalhoGrupo(r->columnHeader());
    // Continua is false on the row that opens a group. When a page starts with such a row, the
    // group's own header prints and this one stays away, which avoids showing the client twice.
    r->columnHeader().printIf = [](const report::Context& x) {
        return x.row > 0 && x.value(QStringLiteral("Continua")).toBool();
    };
    report::Group grupo;
    grupo.name = QStringLiteral("Codigo");
    grupo.key = campoRelPastas("Codigo");
    cabecalhoGrupo(grupo.header);
    r->groups().push_back(std::move(grupo));

    report::Band& det = r->detail();
    det.height = 4.5;
    det.field(QRectF(4, 0, 43, 4.5), QStringLiteral("socio"));
    det.field(QRectF(47, 0, 43, 4.5), QStringLiteral("escritorio"));
    det.field(QRectF(90, 0, 45, 4.5), QStringLiteral("Descricao"));
    det.field(QRectF(135, 0, 12, 4.5), QStringLiteral("Ativo")).visible = ativo;
    det.field(QRectF(147, 0, w - 147, 4.5), QStringLiteral("Setor"));

    report::Band& sum = r->summary();
    sum.height = 12;
    sum.line(0, 0.5, w, 0.5, 0.3);
    sum.label(QRectF(0, 1.5, 35, 5), QStringLiteral("Total Clientes:"), t);
    // Adding up the ones in NovoGrupo gives the number of clients, where a row count would give
    // cases: A, A, B yields 2 here and 3 below. textOf turns the sum into a plain whole number.
    report::Element& grupos = sum.sum(QRectF(35, 1.5, 20, 5), QStringLiteral("NovoGrupo"), QString(), Qt::AlignLeft | Qt::AlignVCenter);
    grupos.font = t;
    grupos.textOf = [](const QVariant& v) { return QString::number(v.toLongLong()); };
    sum.label(QRectF(0, 6.5, 35, 5), QStringLiteral("Total Casos:"), t);
    sum.count(QRectF(35, 6.5, 20, 5), Qt::AlignLeft | Qt::AlignVCenter).font = t;
    rodapeRelPastas(*r, c);
    return r;
}

} // namespace lavrix::case_utilities
