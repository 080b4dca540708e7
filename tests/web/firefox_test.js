// The web page in a third engine, Firefox (Debian's firefox-esr, headless), which puppeteer-core
// drives over WebDriver BiDi, the protocol that Firefox speaks itself: no driver of its own
// is needed. A few of chromium's phone and laptop checks: on a phone's screen upright every
// input reached by Tab stands above "Выполнить", and a text that is not stored is told under
// its field with no dialog while the focus stays; on a laptop's 1366x657 the column's text is
// 12 px or more and every number whole, and the worked example gives native strela-cli's
// texts, as chromium's tests show it does there.
//
//   node firefox_test.js PAGE NATIVE_STRELA_CLI    (puppeteer-core found through NODE_PATH)
"use strict";

const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { after, before, test } = require("node:test");

const FIREFOX = "/usr/bin/firefox-esr";
// How long a wait lasts before it fails: a loaded machine may take many seconds.
const WAIT = 60000;
const WORKED_EXAMPLE = ["0,00012", "200", "500", "0,01", "0,0152", "4,9", "120000000",
    "82500000000", "0,0000192"];

const [pageArgument, nativeCli] = process.argv.slice(2);
const PAGE = pageArgument.includes("://") ? pageArgument
    : "file://" + path.resolve(pageArgument);
const skip = fs.existsSync(FIREFOX) ? false
    : `${FIREFOX} is missing (firefox-esr of scripts/packages.sh): the page is not tried in it`;

let browser;
let page;
// Firefox's cache folder, which it makes even for puppeteer's profile of its own: removed at
// the end with all that is in it.
let cache;
before(async () => {
    if (skip)
        return;
    // Required here, so that a machine without Firefox skips without the package too.
    const puppeteer = require("puppeteer-core");
    cache = fs.mkdtempSync(path.join(os.tmpdir(), "strela-firefox-"));
    browser = await puppeteer.launch({
        browser: "firefox",
        executablePath: FIREFOX,
        headless: true,
        env: { ...process.env, XDG_CACHE_HOME: cache },
        extraPrefsFirefox: { "intl.accept_languages": "ru" },
    });
    page = await browser.newPage();
    page.setDefaultTimeout(WAIT);
});
after(async () => {
    if (browser)
        await browser.close();
    if (cache)
        fs.rmSync(cache, { recursive: true, force: true });
});

// The page opened afresh on a screen of the given size, with nothing kept from before.
async function open(width, height) {
    await page.setViewport({ width, height });
    await page.goto(PAGE);
    await page.evaluate(() => localStorage.clear());
    await page.goto(PAGE);
    await page.waitForFunction(() => document.body && document.body.dataset.ready);
}

const activeId = () => page.evaluate(() => document.activeElement.id);

// The element's top and bottom and the top of "Выполнить", on the screen.
function placeOverButton(id) {
    return page.evaluate((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        const bar = document.getElementById("Button1").getBoundingClientRect();
        return [box.top, box.bottom, bar.top];
    }, id);
}

async function assertAboveButton(id) {
    const [top, bottom, bar] = await placeOverButton(id);
    assert.ok(top >= -0.5 && bottom <= bar + 0.5, `${id}: ${top}-${bottom}, the button at ${bar}`);
}

test("on a phone every input reached by Tab stands above the button", { skip }, async () => {
    await open(390, 844);
    assert.equal(await activeId(), "Edit1");
    await assertAboveButton("Edit1");
    for (let number = 2; number <= 9; ++number) {
        await page.keyboard.press("Tab");
        assert.equal(await activeId(), "Edit" + number);
        await assertAboveButton("Edit" + number);
    }
});

test("on a phone a text not stored is told under its field, no dialog", { skip }, async () => {
    await open(390, 844);
    await page.focus("#Edit8");
    await page.keyboard.type(WORKED_EXAMPLE[7]);
    for (const text of ["", "-"]) {
        await page.keyboard.down("Control");
        await page.keyboard.press("a");
        await page.keyboard.up("Control");
        // One key for each text: the empty text is the selection deleted.
        if (text === "")
            await page.keyboard.press("Backspace");
        else
            await page.keyboard.type(text);
        const told = await page.evaluate(() => [
            document.querySelectorAll("dialog[open]").length, document.activeElement.id,
            document.getElementById("Edit8").getAttribute("aria-invalid"),
            document.getElementById("Edit8Message").checkVisibility(),
            document.getElementById("Edit8Message").textContent]);
        assert.deepEqual(told.slice(0, 4), [0, "Edit8", "true", true], `"${text}"`);
        assert.ok(told[4].startsWith(`'${text}' is not a valid floating point value.`), told[4]);
        await assertAboveButton("Edit8Message");
    }
});

test("on a laptop the column shows the worked example whole, 12 px or more", { skip }, async () => {
    await open(1366, 657);
    for (let number = 1; number <= 9; ++number) {
        await page.focus("#Edit" + number);
        await page.keyboard.type(WORKED_EXAMPLE[number - 1]);
    }
    await page.click("#Button1");
    const line = WORKED_EXAMPLE.join("\t") + "\n";
    const expected = execFileSync(nativeCli, ["--format=tsv", "--decimal-mark=,"], { input: line })
        .toString().trimEnd().split("\t").slice(0, 39);
    const shown = await page.evaluate(() => Array.from({ length: 39 },
        (_, at) => document.getElementById("Edit" + (at + 10)).value));
    assert.deepEqual(shown, expected);
    const parts = await page.evaluate(() => Array.from(
        document.querySelectorAll("#ClientArea > *"),
        (e) => [e.id || e.textContent, e.checkVisibility() || e.id === "Button1",
            parseFloat(getComputedStyle(e).fontSize), e.tagName, e.scrollWidth, e.clientWidth]));
    for (const [name, shownPart, font, tag, scrollWidth, clientWidth] of parts) {
        if (!shownPart)
            continue;
        assert.ok(font >= 12, `${name}: ${font} px`);
        if (tag === "INPUT")
            assert.ok(scrollWidth <= clientWidth, `${name} cuts its number`);
    }
    const [column, scrollWidth, clientWidth] = await page.evaluate(() => {
        const root = document.documentElement;
        return [root.classList.contains("column-layout"), root.scrollWidth, root.clientWidth];
    });
    assert.ok(column, "the column");
    assert.ok(scrollWidth <= clientWidth, "no scrolling sideways");
});
